/*
 * Judges names character by character, from the Unicode properties that utf8proc supplies. RoleOf
 * sorts each code point into a role, and the public functions work on these roles alone or on the
 * joiners. Trimming comes before judging, so line breaks at the ends are dropped while one inside
 * the name is a problem.
 */
#include "platform/core/shown_name.h"

#include <utf8proc.h>

#include "platform/core/text.h"

namespace tarnwick {
namespace {

enum class Role { Shown, Blank, LineBreak, Mark, Joiner, Invisible, Hidden };

// These two are drawn empty by design; the other blanks are white space or the default ignorable
// letters, which are the Hangul fillers.
constexpr char32_t kBraillePatternBlank = U'\u2800';
constexpr char32_t kNullNotehead = U'\U0001D159';

// The zero-width non-joiner and joiner, which are acceptable only between two characters that they
// can act on.
bool IsJoiner(char32_t character) { return character == U'\u200C' || character == U'\u200D'; }

// The soft hyphen, and the left-to-right, right-to-left and Arabic letter marks.
bool IsNeededFormat(char32_t character) {
  return character == U'\u00AD' || character == U'\u200E' || character == U'\u200F' ||
         character == U'\u061C';
}

// The order of the tests matters. Marks are settled by category before the ignorable flag is
// looked at, so a variation selector such as U+FE0F, common in emoji, is a mark and not a blank.
Role RoleOf(char32_t character) {
  const auto* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(character));
  switch (property->category) {
    case UTF8PROC_CATEGORY_ZS:
      return Role::Blank;
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return Role::LineBreak;
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
      return Role::Mark;
    case UTF8PROC_CATEGORY_CC:
      return Role::Hidden;
    case UTF8PROC_CATEGORY_CF:
      if (IsJoiner(character)) return Role::Joiner;
      return IsNeededFormat(character) ? Role::Invisible : Role::Hidden;
    case UTF8PROC_CATEGORY_CN:
      // A code point that the library's tables do not know counts as shown, unless they flag it as
      // ignorable.
      return property->ignorable ? Role::Hidden : Role::Shown;
    default:
      if (property->ignorable || character == kBraillePatternBlank || character == kNullNotehead) {
        return Role::Blank;
      }
      return Role::Shown;
  }
}

bool IsAround(Role role) { return role == Role::Blank || role == Role::LineBreak; }

bool CanJoin(Role role) { return role == Role::Shown || role == Role::Mark; }

}  // namespace

std::string WithoutBlanksAround(std::string_view name) {
  const std::u32string characters = DecodeUtf8(name);
  std::size_t first = 0;
  std::size_t end = characters.size();
  while (first < end && IsAround(RoleOf(characters[first]))) ++first;
  while (end > first && IsAround(RoleOf(characters[end - 1]))) --end;
  return EncodeUtf8(std::u32string_view(characters).substr(first, end - first));
}

NameProblem ProblemWith(std::string_view name) {
  bool shows = false;
  // Starting from a blank makes a joiner at the very beginning count as misjoined.
  Role before = Role::Blank;
  for (const char32_t character : DecodeUtf8(WithoutBlanksAround(name))) {
    const Role role = RoleOf(character);
    // Looks both ways: a letter, a joiner and a letter pass, but of two joiners in a row the
    // second fails, since a joiner cannot be joined.
    const bool misjoined =
        (before == Role::Joiner && !CanJoin(role)) || (role == Role::Joiner && !CanJoin(before));
    if (role == Role::Hidden || role == Role::LineBreak || misjoined) {
      return NameProblem::HidesSomething;
    }
    // Marks, blanks and invisible characters are allowed but do not make a name visible by
    // themselves.
    shows = shows || role == Role::Shown;
    before = role;
  }
  // The loop checks a joiner against what follows it, so one at the end has to be caught here.
  if (before == Role::Joiner) return NameProblem::HidesSomething;
  return shows ? NameProblem::None : NameProblem::ShowsNothing;
}

// Counts code points, not bytes. Cutting a letter, a joiner and a letter to 2 leaves the first
// letter alone, so the result may be shorter than `count`.
std::string NameCut(std::string_view name, std::size_t count) {
  std::u32string characters = DecodeUtf8(name).substr(0, count);
  while (!characters.empty() && IsJoiner(characters.back())) characters.pop_back();
  return EncodeUtf8(characters);
}

}  // namespace tarnwick
