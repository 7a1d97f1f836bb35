// How far the monkeys got.
#pragma once

#include <map>
#include <set>
#include <string>

namespace tarnwick {

struct Findings {
  // Two lines: the dialogs, and then the scenes and the games.
  std::string Summary() const;

  std::set<std::string> scenes;
  std::set<std::string> dialogs;
  // Played to the end, by variant and opponent.
  std::map<std::string, int> games;
};

}  // namespace tarnwick
