// The two players' moves as events of the rooms service, and back. docs/protocol.md lists them.
#pragma once

#include <cstdint>
#include <optional>

#include "cardgame/rules/game_configuration.h"
#include "cardgame/rules/moves.h"
#include "platform/external/room_messages.h"

namespace tarnwick::Dunmere::Networking {

enum class EventCodes : std::uint8_t {
  Configuration,
  Deal,
  Pick,
  Mornel,
  Discard,
  Forfeit,
  Joker,
  Knock,
  EndRound,
  HandSelect,
  Swap,
  Refresh,
};

RoomEvent MakeEvent(EventCodes code, RoomEvent::Content content = {});

RoomEvent ConfigurationMessage(GameVariant variant);
// None for a stand and for the end of the game, which each side knows by itself.
std::optional<RoomEvent> MoveMessage(const Move& move);

// These throw DataError for a malformed message. A move that can be read need not be a legal one.
GameVariant ReadConfiguration(const RoomEvent& event);
// Null when the event carries no move to be played.
MovePtr ReadMove(const RoomEvent& event);

}  // namespace tarnwick::Dunmere::Networking
