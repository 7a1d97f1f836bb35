// Events are nearly all that the rooms carry, so they are read in one pass, without building a
// document. What this reader does not know for certain to be a good event it leaves to the full
// reading, which then accepts or refuses it as it always has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::server::room_messages {

// The event as it goes to the other members, byte for byte what the full reading makes of it.
// Nothing when the message is not an event, or is not plainly a good one.
std::optional<std::string> QuickRelayedEvent(std::string_view message, int sender);

}  // namespace tarnwick::server::room_messages
