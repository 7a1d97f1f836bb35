// Playing at a table.
#include "cardgame/ai/computer_player.h"
#include "cardgame/ai/random_player.h"
#include "monkey/monkey.h"
#include "platform/core/enums.h"
#include "support/game/table_player.h"

namespace tarnwick {
namespace {

std::string SideName(HandSelectSource side) {
  return side == HandSelectSource::Left ? "left" : "right";
}

}  // namespace

// Asks what a drag at the origin would reach. If something else lies on top, the target has no
// GameView above it and the answer is null, as it is while the table has no board yet.
const GameView* Monkey::UncoveredTable() const {
  const PointerTarget* target = game_.GetEngine().GetInput().TargetAt({0, 0}, Gesture::Drag);
  const GameView* view = target ? target->GetNode().GetAbove<GameView>() : nullptr;
  return view && view->GetTable().board ? view : nullptr;
}

void Monkey::Play(const GameView& view, bool earnest) {
  if (!earnest && dice_.OneIn(100)) {
    return std::invoke(dice_.Pick({&Monkey::Explore, &Monkey::Fidget, &Monkey::Frenzy}), this);
  }
  const Table& table = view.GetTable();
  // Fumbling comes before the check for touch, so cards are also pulled about while the table
  // takes no input.
  if (dice_.OneIn(10)) return Fumble(table);
  if (!view.TouchEnabled()) return;
  if (view.IsShowingRoundEnd()) return fingers_.Tap(Vec2(0));
  const GameBoard& board = *table.board;
  // With movesPerBlunder_ at 3, about a third of the moves are random; at 50, one in fifty.
  const MovePtr move =
      dice_.OneIn(movesPerBlunder_) ? RandomMove(board) : ComputerPlayer(board).ChooseMove();
  // Without a move nothing is queued, and Act asks again after its short wait.
  if (!move) return;
  trace_("tries a " + Enums::Name(move->moveType));
  Make(table, *move);
}

// Turns a move into the gestures a player would use for it. Types without a branch of their own
// end at the knock button.
void Monkey::Make(const Table& table, const Move& move) {
  const CardFanController& hand = *table.seats.at(move.player).hand;
  if (const auto* pick = move.As<PickMove>()) {
    Carry(*table.Fan(pick->source), *pick->card, &hand);
  } else if (const auto* discard = move.As<DiscardMove>()) {
    Carry(hand, *discard->card, table.Fan(discard->destination));
  } else if (move.moveType == MoveType::HandSelect) {
    fingers_.Tap(dice_.Pick({"Left choice", "Right choice"}));
  } else if (const auto* swap = move.As<SwapMove>()) {
    fingers_.Tap("Swap " + SideName(swap->source));
  } else if (const auto* refresh = move.As<RefreshMove>()) {
    fingers_.Tap("Refresh " + SideName(refresh->source));
  } else if (move.moveType == MoveType::Joker) {
    fingers_.Tap("Joker button");
    // Gives the joker's buttons half a second to appear before one of them is tapped.
    fingers_.Wait(0.5f);
    fingers_.Tap(dice_.OneIn(4) ? "Cancel joker" : "Confirm joker");
  } else {
    fingers_.Tap("Knock button");
  }
}

// A null `to` means there is no fan to drag to, so the card is tapped. Otherwise half the carries
// are drags, and one tap in eight is doubled.
void Monkey::Carry(const CardFanController& from, const PlayingCard& card,
                   const CardFanController* to) {
  const Vec2 point = TablePlayer::PointOn(*from.ControllerForCard(card));
  if (to && dice_.OneIn(2)) return fingers_.Drag(point, CentreOf(to->GetNode()), 0.2f);
  fingers_.Tap(point);
  if (dice_.OneIn(8)) fingers_.Tap(point);
}

// Any card to any place, whoever's turn it is, and sometimes held for a long time.
void Monkey::Fumble(const Table& table) {
  // Both ends are drawn independently, so a card may be dropped on the fan it came from.
  const auto anyFan = [&] { return CentreOf(dice_.Pick(table.Fans())->GetNode()); };
  const Vec2 from = anyFan();
  const Vec2 to = anyFan();
  trace_("fumbles with the cards");
  if (dice_.OneIn(3)) return fingers_.TapBoth(from, to);
  fingers_.Drag(from, to, dice_.OneIn(60) ? 40 : 0.2f);
}

}  // namespace tarnwick
