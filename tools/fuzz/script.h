// An input made of steps. Each takes two lines: what it is about, and then its text. A text has a
// line to itself so that the mutator can tell when it is JSON.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::fuzz {

struct Step {
  std::string subject;
  std::string text;
};

using Script = std::vector<Step>;

// Any input is a script.
Script ReadScript(std::string_view input);
std::string WriteScript(const Script& script);

}  // namespace tarnwick::fuzz
