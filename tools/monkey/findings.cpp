/*
 * Puts the findings into words, in the sorted order of their containers, so equal findings give
 * equal text.
 */
#include "monkey/findings.h"

#include <vector>

#include <fmt/ranges.h>

namespace tarnwick {

std::string Findings::Summary() const {
  std::vector<std::string> finished;
  finished.reserve(games.size());
  for (const auto& [kind, count] : games) finished.push_back(fmt::format("{} {}", count, kind));
  // Only the games say "none"; empty dialogs or scenes leave a blank.
  if (finished.empty()) finished.emplace_back("none");
  return fmt::format("Dialogs opened: {}\nScenes reached: {}. Games finished: {}",
                     fmt::join(dialogs, ", "), fmt::join(scenes, ", "), fmt::join(finished, ", "));
}

}  // namespace tarnwick
