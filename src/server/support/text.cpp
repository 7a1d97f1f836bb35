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

// What a character does to how a name looks.
enum class Role {
  Shown,
  Blank,      // white space, or drawn as nothing
  Mark,       // shown only on the character before it
  Joiner,     // joins the characters on either side, or breaks a ligature between them
  Invisible,  // a format character that names need: the soft hyphen and the direction marks
  Hidden,     // hides, reorders or makes up what is shown, or is not UTF-8
};

// The default ignorable characters that are neither marks nor format characters are the Hangul
// fillers, which draw as a wide blank; these two draw empty by design.
constexpr utf8proc_int32_t kBraillePatternBlank = 0x2800;
constexpr utf8proc_int32_t kNullNotehead = 0x1D159;

Role RoleOf(utf8proc_int32_t character) {
  if (character < 0) return Role::Hidden;
  const utf8proc_property_t& property = *utf8proc_get_property(character);
  switch (property.category) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return Role::Blank;
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
      return Role::Mark;
    case UTF8PROC_CATEGORY_CC:
      return Role::Hidden;
    case UTF8PROC_CATEGORY_CF:
      if (character == 0x200C || character == 0x200D) return Role::Joiner;
      // The soft hyphen, and the left-to-right, right-to-left and Arabic letter marks.
      if (character == 0xAD || character == 0x200E || character == 0x200F || character == 0x61C) {
        return Role::Invisible;
      }
      return Role::Hidden;
    case UTF8PROC_CATEGORY_CN:
      // Unassigned, but set aside for characters that show nothing.
      return property.ignorable ? Role::Hidden : Role::Shown;
    default:
      if (property.ignorable || character == kBraillePatternBlank || character == kNullNotehead) {
        return Role::Blank;
      }
      return Role::Shown;
  }
}

bool IsLineBreak(utf8proc_int32_t character) {
  const auto category = utf8proc_category(character);
  return category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsBlank(utf8proc_int32_t character) { return RoleOf(character) == Role::Blank; }

// A joiner means something only between two characters that show.
bool CanJoin(Role role) { return role == Role::Shown || role == Role::Mark; }

// Something shows, a line breaks nowhere, and nothing is hidden. Expects a trimmed name.
bool IsShownName(std::string_view name) {
  bool shows = false;
  Role before = Role::Blank;
  while (!name.empty()) {
    const auto character = TakeCharacter(name);
    const Role role = RoleOf(character);
    const bool misjoined =
        (before == Role::Joiner && !CanJoin(role)) || (role == Role::Joiner && !CanJoin(before));
    if (role == Role::Hidden || IsLineBreak(character) || misjoined) return false;
    shows = shows || role == Role::Shown;
    before = role;
  }
  return shows && before != Role::Joiner;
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

bool HasBlank(std::string_view text) {
  while (!text.empty()) {
    if (IsBlank(TakeCharacter(text))) return true;
  }
  return false;
}

std::string_view WithoutSpaceAround(std::string_view text) {
  std::string_view rest = text;
  std::size_t start = 0;
  std::size_t end = 0;
  while (!rest.empty()) {
    const bool space = IsBlank(TakeCharacter(rest));
    const std::size_t position = text.size() - rest.size();
    if (space && end == 0) start = position;
    if (!space) end = position;
  }
  return end == 0 ? std::string_view() : text.substr(start, end - start);
}

std::string BlanksAsSpaces(std::string_view text) {
  std::string spaced;
  while (!text.empty()) {
    const std::string_view rest = text;
    if (!IsBlank(TakeCharacter(text))) {
      spaced.append(rest.substr(0, rest.size() - text.size()));
    } else if (!spaced.ends_with(' ')) {
      spaced += ' ';
    }
  }
  return spaced;
}

std::optional<std::string> TrimmedName(std::string_view text, std::size_t minCharacters,
                                       std::size_t maxCharacters) {
  if (!IsUtf8(text)) return std::nullopt;
  const std::string_view name = WithoutSpaceAround(text);
  if (!IsShownName(name) || !IsPlainText(name, minCharacters, maxCharacters)) {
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
