#include "server/support/text.h"

#include <array>
#include <cctype>
#include <charconv>

#include <fmt/format.h>
#include <utf8proc.h>

namespace tarnwick::server {
namespace {

// Removes the first character and returns it; a negative number when the text is not UTF-8.
utf8proc_int32_t TakeCharacter(std::string_view& text) {
  utf8proc_int32_t character = -1;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       std::ssize(text), &character);
  text.remove_prefix(length > 0 ? length : text.size());
  return character;
}

bool IsSpace(utf8proc_int32_t character) {
  const auto category = utf8proc_category(character);
  return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
         category == UTF8PROC_CATEGORY_ZP;
}

std::string FormDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = text[i] == '+' ? ' ' : text[i];
    if (text[i] == '%' && i + 2 < text.size()) {
      std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16);
      i += 2;
    }
    decoded += static_cast<char>(byte);
  }
  return decoded;
}

}  // namespace

bool IsPlainText(std::string_view text, std::size_t minCharacters, std::size_t maxCharacters) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) {
    const auto character = TakeCharacter(text);
    if (character < 0 || utf8proc_category(character) == UTF8PROC_CATEGORY_CC) return false;
  }
  return count >= minCharacters && count <= maxCharacters;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    if (TakeCharacter(text) < 0) return false;
  }
  return true;
}

bool HasNoHiddenCharacters(std::string_view text) {
  while (!text.empty()) {
    const auto character = TakeCharacter(text);
    if (character < 0) return false;
    const auto category = utf8proc_category(character);
    if (category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_CF) return false;
  }
  return true;
}

std::string_view WithoutSpaceAround(std::string_view text) {
  std::string_view rest = text;
  std::size_t start = 0;
  std::size_t end = 0;
  while (!rest.empty()) {
    const bool space = IsSpace(TakeCharacter(rest));
    const std::size_t position = text.size() - rest.size();
    if (space && end == 0) start = position;
    if (!space) end = position;
  }
  return end == 0 ? std::string_view() : text.substr(start, end - start);
}

std::optional<std::string> TrimmedName(std::string_view text, std::size_t minCharacters,
                                       std::size_t maxCharacters) {
  const std::string_view name = WithoutSpaceAround(text);
  if (!HasNoHiddenCharacters(name) || !IsPlainText(name, minCharacters, maxCharacters)) {
    return std::nullopt;
  }
  return std::string(name);
}

std::string ToLower(std::string_view text) {
  std::string lower;
  while (!text.empty()) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto length = utf8proc_encode_char(utf8proc_tolower(TakeCharacter(text)), bytes.data());
    lower.append(bytes.begin(), bytes.begin() + length);
  }
  return lower;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    encoded += std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

std::string FormField(std::string_view form, std::string_view name) {
  const std::string fields = fmt::format("&{}&", form);
  const std::string marker = fmt::format("&{}=", name);
  const auto found = fields.find(marker);
  if (found == std::string::npos) return {};
  const auto start = found + marker.size();
  return FormDecode(std::string_view(fields).substr(start, fields.find('&', start) - start));
}

}  // namespace tarnwick::server
