// Small operations on UTF-8 text. "Character" means code point throughout.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// A byte that is not UTF-8 decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

std::size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, std::size_t count);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so "" is one piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

// None unless the whole text is a decimal number that fits T.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
  T value{};
  const char* const end = text.data() + text.size();
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): `end` bounds the read
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace tarnwick
