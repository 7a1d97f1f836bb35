// What each fuzzer defines. It reports a fault by letting an exception escape, or by crashing.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::fuzz {

void Run(std::string_view input);
// Sound inputs for the search to start from.
std::vector<std::string> Seeds();

inline void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::logic_error(std::string(otherwise));
}

}  // namespace tarnwick::fuzz
