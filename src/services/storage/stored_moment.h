// The stored form of a moment: its UTC ticks since 0001-01-01, with the top bit set.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/clock.h"

namespace tarnwick {

// What a missing moment reads as.
inline constexpr Moment kEarliestMoment = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

std::int64_t MomentToStored(Moment moment);
Moment MomentFromStored(std::int64_t stored);

std::string MomentToText(Moment moment);
std::optional<Moment> MomentFromText(std::string_view text);

}  // namespace tarnwick
