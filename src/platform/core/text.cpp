/*
 * Converts between UTF-8 and code points, and builds counting, cutting and case mapping on that
 * conversion. Those work on code points, so a letter and its combining accent count as two. Trim
 * and Split work on bytes instead and return views into the caller's text, which must outlive
 * them.
 */
#include "platform/core/text.h"

#include <array>

#include <utf8proc.h>

namespace tarnwick {
namespace {

// Maps one code point to one, so the character count stays the same although the byte length may
// change.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& character : characters) character = map(static_cast<utf8proc_int32_t>(character));
  return EncodeUtf8(characters);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(&text[at]),
                         static_cast<utf8proc_ssize_t>(text.size() - at), &character);
    // A byte that starts no valid sequence becomes one replacement character, and decoding resumes
    // at the next byte. So "a", a stray 0xFF and "b" give three characters, and the loop moves
    // forward on every turn.
    characters.push_back(length > 0 ? character : U'\uFFFD');
    at += length > 0 ? length : 1;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    // No code point takes more than four bytes in UTF-8.
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto length =
        utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    text.append(bytes.begin(), bytes.begin() + length);
  }
  return text;
}

std::size_t CharacterCount(std::string_view text) { return DecodeUtf8(text).size(); }

std::string FirstCharacters(std::string_view text, std::size_t count) {
  // A count beyond the end gives the whole text.
  return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

std::string ToLower(std::string_view text) { return MapCharacters(text, utf8proc_tolower); }

std::string ToUpper(std::string_view text) { return MapCharacters(text, utf8proc_toupper); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n";
  const auto first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  // For " a b " the first kept position is 1 and the last is 3, so three characters remain and the
  // inner space stays.
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What follows the last separator is a piece even when empty: "a,,b" gives "a", "" and "b", and
  // an empty text gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

}  // namespace tarnwick
