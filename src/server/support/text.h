// Checks and encodings of UTF-8 text. "Character" means code point.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::server {

// Valid UTF-8 of that many characters, none of them a control character.
bool IsPlainText(std::string_view text, std::size_t minCharacters, std::size_t maxCharacters);
bool IsUtf8(std::string_view text);

// False when a control or format character (a zero-width or a direction mark, say) would let the
// text look like another, or the text is not UTF-8.
bool HasNoHiddenCharacters(std::string_view text);

// True when some character is white space or is drawn as nothing but takes room, as the Braille
// blank and the Hangul fillers are. Expects valid UTF-8.
bool HasBlank(std::string_view text);

// Without the white space and the blank characters around it. Expects valid UTF-8.
std::string_view WithoutSpaceAround(std::string_view text);

// Each run of white space or blank characters as one space, as a reader sees it. Expects valid
// UTF-8.
std::string BlanksAsSpaces(std::string_view text);

// A name as it is kept: without the white space around it. None when it is not of that many
// characters, shows nothing, or holds a character that hides or reorders what others see. The
// format characters that names and emoji need are allowed: a joiner between two characters, the
// soft hyphen and the direction marks.
std::optional<std::string> TrimmedName(std::string_view text, std::size_t minCharacters,
                                       std::size_t maxCharacters);

// Expects valid UTF-8.
std::string ToLower(std::string_view text);

std::string PercentEncode(std::string_view text);

// The decoded value of a field of a query or a posted form; empty when it is absent.
std::string FormField(std::string_view form, std::string_view name);

}  // namespace tarnwick::server
