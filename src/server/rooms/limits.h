// What a client of the rooms may do before it is dropped.
#pragma once

#include <chrono>
#include <cstddef>

#include "server/support/throttle.h"

namespace tarnwick::server::room_limits {

constexpr std::size_t kMessageBytes = 4096;
constexpr std::size_t kNameCharacters = 64;
constexpr std::size_t kProperties = 8;
constexpr std::size_t kEventEntries = 64;
constexpr int kPlayers = 8;

constexpr std::chrono::seconds kPingAfter{3};
constexpr std::chrono::seconds kSilence{9};
constexpr std::chrono::seconds kBackgroundSilence{30};
// A message sent in pieces must be whole within this time.
constexpr std::chrono::seconds kUnfinished{10};

// A frame costs one unit, and one more for each full kBytesPerUnit.
constexpr std::size_t kBytesPerUnit = 256;
constexpr Rate kTraffic{.burst = 1000, .interval = std::chrono::milliseconds(10)};

// For an address: joins by a name that leads to no open room, and rooms created under a name of the
// client's choice, since whether that name is taken tells as much as a join. A friend who tries one
// name until its room exists pays for it once a minute, and a guesser of friendly matches' names
// gets a few a minute.
constexpr Rate kTriedNames{.burst = 10, .interval = std::chrono::seconds(6)};

// All that an opponent may send to a client in the background, so that flooding the other player
// is no way to get rid of them.
constexpr std::size_t kBacklogBytes =
    kBytesPerUnit * (kTraffic.burst + kBackgroundSilence / kTraffic.interval);

}  // namespace tarnwick::server::room_limits
