/*
 * Compares what a table displays with the state of its board and throws at the first difference.
 * RequireTableShowsBoard decides how much can be asked at the moment: nothing during a deal, the
 * cards alone while another move is presented, and the faces and tokens too once the table is at
 * rest. ExpectedContents translates the board into the cards due in each fan, and RequireCards
 * holds the fans against them.
 */
#include "support/game/table_check.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace tarnwick {
namespace {

using Contents = std::map<const CardFanController*, CardCollection>;

void Require(bool holds, const std::string& otherwise) {
  if (!holds) throw std::runtime_error("The table differs from the board: " + otherwise);
}

Contents ExpectedContents(const Table& table) {
  const GameBoard& board = *table.board;
  Contents contents = {{table.deckFan.Get(), board.Deck()},
                       {table.discardFan.Get(), board.DiscardPile()},
                       {table.widowFan.Get(), board.Widow()},
                       {table.leftFan.Get(), board.LeftHand()},
                       {table.rightFan.Get(), board.RightHand()}};
  for (const PlayerInfo& player : board.Players()) {
    const Seat& seat = table.seats.at(player.id);
    // The fan of a dead player may be cleared while the board still lists a hand. An empty one is
    // then left out of the map, which makes RequireCards expect no cards there.
    if (!seat.panel->DeadPlayer() || seat.hand->Count() > 0)
      contents[seat.hand.Get()] = player.hand;
  }
  if (board.Stage() == GameStage::SelectHand) {
    const Seat& dealer = table.CurrentSeat();
    // During the selection the dealer's two choices lie in the deal fans and not where the board's
    // names suggest. Each swap trades the cards for the empty entry that indexing has just made,
    // so the dealer's hand and the left fan are then expected to be empty.
    std::swap(contents[dealer.rightDealHand.Get()], contents[dealer.hand.Get()]);
    std::swap(contents[dealer.leftDealHand.Get()], contents[table.leftFan.Get()]);
  }
  return contents;
}

void RequireCards(const Table& table) {
  Contents expected = ExpectedContents(table);
  std::size_t inFans = 0;
  for (const CardFanController* fan : table.Fans()) {
    // Indexing gives an empty collection for a fan that has no entry, so such a fan must hold
    // nothing. The order within a fan counts as well.
    const CardCollection& cards = expected[fan];
    const bool same =
        std::ranges::equal(fan->Cards(), cards, {}, [](const auto& view) { return view->Card(); });
    Require(same, fmt::format("{} is {}, not {}", fan->GetNode().Name(), fan->ToString(),
                              cards.ToShortString()));
    inFans += fan->Cards().size();
  }
  // Catches views that the loop cannot see: with 52 cards in fans and 53 on the surface, one lies
  // loose.
  Require(table.playSurface->GetAll<CardController>().size() == inFans, "a card is in no fan");
}

void RequireFaces(const Table& table, bool handsAreShown) {
  for (const CardController* view : table.playSurface->GetAll<CardController>()) {
    Require(view->State() == view->Card()->currentState,
            view->GetNode().Name() + " shows the wrong side");
  }
  for (int seat = 0; seat < table.SeatCount(); ++seat) {
    for (const auto& view : table.seats.at(seat).hand->Cards()) {
      // Works in both directions: an opponent's card that is up too early fails just as a local
      // card that is down does.
      Require(view->Card()->IsFaceUp() == (handsAreShown || table.IsLocal(seat)),
              fmt::format("seat {} holds {} the wrong way up", seat, view->GetNode().Name()));
    }
  }
}

void RequireTokens(const Table& table) {
  const GameBoard& board = *table.board;
  if (board.Variant() == GameVariant::NoElimination) return;
  for (const PlayerInfo& player : board.Players()) {
    const auto shown =
        std::ranges::count_if(table.seats.at(player.id).panel->TokenFan().Tokens(),
                              [](const auto& token) { return token->GetNode().IsActive(); });
    // Only active tokens count, so hidden ones may stay in the fan. A negative count on the board
    // is shown as none: -1 expects 0.
    Require(shown == std::max(0, player.tokenCount),
            fmt::format("seat {} has {} tokens, not {}", player.id, shown, player.tokenCount));
  }
  if (board.Variant() != GameVariant::Banking) return;
  // The pot is shown twice, as tokens and as a number, and both must match the board.
  Require(table.tokenFan->Count() == board.TokenPot() &&
              table.potLabel->GetText() == std::to_string(board.TokenPot()),
          fmt::format("the pot should hold {}", board.TokenPot()));
}

}  // namespace

void RequireTableShowsBoard(const GameView& view) {
  const Table& table = view.GetTable();
  const MovePtr& presented = view.PresentedMove();
  if (!table.board || table.board->IsForfeit()) return;
  if (presented && presented->moveType == MoveType::Deal) return;
  const GameStage stage = table.board->Stage();
  // Whoever waits for a deal may still see the last round.
  if (stage == GameStage::Deal) return;

  RequireCards(table);
  // Faces and tokens may lag behind the board until the presentation ends, while the cards must
  // already be in their fans.
  if (presented) return;
  RequireFaces(table, stage == GameStage::Completed || stage == GameStage::GameOver);
  RequireTokens(table);
}

}  // namespace tarnwick
