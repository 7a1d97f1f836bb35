// The rooms' messages as they are written on the wire (docs/protocol.md).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/external/room_messages.h"

namespace tarnwick::RoomProtocol {

// The server drops whoever sends more at once.
constexpr std::size_t kMaxMessageBytes = 4096;

// Empty for Disconnect, which is no message.
std::string Write(const RoomRequests::Any& request);

// None for a notice that only a later version knows. Throws DataError when it is malformed.
std::optional<RoomNotices::Any> Read(std::string_view message);

}  // namespace tarnwick::RoomProtocol
