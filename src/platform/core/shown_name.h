// What a name that other players see may hold, by the rule that the server keeps: something must
// show, and nothing may hide or reorder what is shown. The server shares no code with the game, so
// the rule is written here again; both are tested against one table of names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

enum class NameProblem {
  None,
  ShowsNothing,    // empty, or only white space, blank characters and marks
  HidesSomething,  // a character that hides, reorders or breaks what is shown
};

// Without the white space and the characters that draw as blank (the Braille blank, the Hangul
// fillers) around it, as the server keeps it.
std::string WithoutBlanksAround(std::string_view name);

// Of the name without the blanks around it.
NameProblem ProblemWith(std::string_view name);

// The first `count` characters, less a joiner that the cut leaves with nothing to join.
std::string NameCut(std::string_view name, std::size_t count);

}  // namespace tarnwick
