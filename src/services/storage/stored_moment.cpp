/*
 * Packs a moment into a signed 64-bit number, or that number's decimal text, and unpacks it again
 * by counting ticks from kEarliestMoment.
 */
#include "services/storage/stored_moment.h"

#include "platform/core/text.h"

namespace tarnwick {
namespace {

constexpr std::uint64_t kLocalTimeMark = std::uint64_t{1} << 63U;
// Bits 0 to 61. Reading applies the same mask, so the mark never leaks into the tick count.
constexpr std::uint64_t kTickBits = (std::uint64_t{1} << 62U) - 1;

}  // namespace

std::int64_t MomentToStored(Moment moment) {
  const auto ticks = static_cast<std::uint64_t>((moment - kEarliestMoment).count());
  return static_cast<std::int64_t>((ticks & kTickBits) | kLocalTimeMark);
}

Moment MomentFromStored(std::int64_t stored) {
  const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) & kTickBits);
  return kEarliestMoment + Ticks(ticks);
}

// The top bit makes the number negative, so the text starts with a minus sign.
std::string MomentToText(Moment moment) { return std::to_string(MomentToStored(moment)); }

std::optional<Moment> MomentFromText(std::string_view text) {
  const auto stored = ParseInteger<std::int64_t>(text);
  return stored ? std::optional(MomentFromStored(*stored)) : std::nullopt;
}

}  // namespace tarnwick
