// What an opponent sends during a match. Whatever the board allows is applied, and must leave a
// game that can be played.
#include <optional>
#include <span>
#include <variant>

#include <nlohmann/json.hpp>

#include "cardgame/ai/random_player.h"
#include "cardgame/rules/playable.h"
#include "fuzzer.h"
#include "online/protocol/game_messages.h"
#include "platform/core/enums.h"
#include "platform/core/json.h"
#include "platform/core/runtime.h"
#include "platform/net/room_protocol.h"
#include "script.h"

namespace tarnwick::fuzz {
namespace {

using namespace Dunmere::Networking;

// Any other step has the seat whose turn it is make a move by itself.
constexpr std::string_view kMessage = "message";
// Used twice in Seeds: as the limit for the recorded part, configuration included, and as the
// number of steps added after it. A seed thus has at most 48 steps.
constexpr std::size_t kSeedSteps = 24;

GameConfiguration Match(GameVariant variant) {
  return {GameType::Online, variant, Difficulty::Easy, 0, kOnlinePlayerCount};
}

// None when the message is malformed.
template <class Read>
auto Decode(const std::string& message, Read read) -> std::optional<decltype(read(RoomEvent()))> {
  // Text that is no notice, a notice of another kind and a DataError all come out as none. Other
  // exceptions escape and count as faults.
  try {
    const auto notice = RoomProtocol::Read(message);
    if (const auto* event = notice ? std::get_if<RoomEvent>(&*notice) : nullptr)
      return read(*event);
    return std::nullopt;
  } catch (const DataError&) {
    return std::nullopt;
  }
}

// Adds a sender to the written event, so that a seed's message looks like one that came from
// another player.
Step Relayed(const RoomEvent& event) {
  Json message = ParseJson(RoomProtocol::Write(event));
  message["sender"] = 2;
  return {std::string(kMessage), WriteJson(message)};
}

// Each side settles a round by itself.
void Apply(GameBoard& board, const MovePtr& move) {
  // A completed hand has to give way to a new one before a move is applied. If the move ends the
  // round, the settling move follows at once, so it needs no step of its own in the script.
  if (board.Stage() == GameStage::Completed) board.StartNewHand();
  board.ApplyMove(move);
  if (board.Stage() == GameStage::EndRound) board.ApplyMove(board.EndRoundMove());
}

// May start a new hand on the board itself, so that the move is chosen for the hand it will be
// played in. A board that offers no legal move here is reported as a fault.
MovePtr OwnMove(GameBoard& board) {
  if (board.Stage() == GameStage::Completed) board.StartNewHand();
  MovePtr move = RandomMove(board);
  Require(move && board.CanApplyMove(*move), "The game has no way on");
  return move;
}

}  // namespace

void Run(std::string_view input) {
  const Runtime runtime;
  const Script script = ReadScript(input);
  // The first step is read as the configuration whatever its subject is. Without a valid variant
  // there is no board to play on, and the input ends here.
  const auto variant = script.empty() ? std::nullopt : Decode(script[0].text, ReadConfiguration);
  if (!variant) return;
  GameBoard board(Match(*variant));
  for (const Step& step : std::span(script).subspan(1)) {
    // A malformed message becomes a null move, which changes nothing; the board is still checked
    // below.
    const MovePtr move =
        step.subject == kMessage ? Decode(step.text, ReadMove).value_or(nullptr) : OwnMove(board);
    if (move && board.CanApplyMove(*move)) Apply(board, move);
    // Left before the check, since a finished game need not be playable.
    if (board.Stage() == GameStage::GameOver) return;
    RequirePlayable(board.State());
  }
}

std::vector<std::string> Seeds() {
  const Runtime runtime;
  std::vector<std::string> seeds;
  for (const GameVariant variant : Enums::Values<GameVariant>()) {
    GameBoard board(Match(variant));
    Script script{Relayed(ConfigurationMessage(variant))};
    while (script.size() < kSeedSteps && board.Stage() != GameStage::GameOver) {
      const MovePtr move = OwnMove(board);
      const auto message = MoveMessage(*move);
      // A move that has no message is recorded as "own", at which Run lets the seat move by
      // itself.
      script.push_back(message ? Relayed(*message) : Step{"own"});
      Apply(board, move);
    }
    // These let the game go on by itself after the recorded moves. If it is over sooner, Run
    // returns and the rest goes unused.
    script.insert(script.end(), kSeedSteps, {"own"});
    seeds.push_back(WriteScript(script));
  }
  return seeds;
}

}  // namespace tarnwick::fuzz
