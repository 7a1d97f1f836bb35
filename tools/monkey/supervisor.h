// Runs a romp where even a crash can be reported.
#pragma once

#include <cstdint>
#include <functional>

namespace tarnwick {

// Does `work` in a child process. If that throws, crashes or upsets a sanitizer, the seed is
// printed and the answer is false.
bool Supervise(std::uint64_t seed, const std::function<void()>& work);

}  // namespace tarnwick
