// Sums that stop at the ends of their range, so that a damaged count or balance never wraps round.
#pragma once

#include <cstdint>

namespace tarnwick {

std::int64_t SaturatingAdd64(std::int64_t left, std::int64_t right);

// For counts kept as int: each addend is first brought into that range, as a stored one may lie
// outside it.
int SaturatingAdd(std::int64_t left, std::int64_t right);

}  // namespace tarnwick
