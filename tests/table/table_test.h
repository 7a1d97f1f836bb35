// The whole game at a table, for a player who owns two jokers.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "economy/currency/currency_manager.h"
#include "support/boards/arrangement.h"
#include "support/game/game.h"
#include "support/game/table_player.h"

namespace tarnwick {

class TableTest : public testing::Test {
 protected:
  TableTest() {
    CurrencyManager::SetJokerUnlocked(true);
    CurrencyManager::SetJokerBalance(2);
  }

  void Open(const BoardState& state) {
    OpenTable(game_, state);
    player_.Wait();
  }
  void Open(const Arrangement& plan) { Open(Arrange(plan)); }

  // With the round over and not yet settled.
  void OpenAtRoundEnd(const Arrangement& plan, int pot = 0) {
    BoardState state = Arrange(plan);
    state.gameStage = GameStage::EndRound;
    state.tokenPot = pot;
    Open(state);
  }

  GameBoard& Board() const { return player_.Board(); }
  std::string Hand(int seat = 0) const { return Board().HandForPlayerId(seat).ToShortString(); }
  Vec2 At(std::string_view what) { return CentreOf(game_.WaitFor(what)); }

  // The text on a part of a seat's panel, or "" while that part is hidden.
  std::string OnPanel(int seat, std::string_view part) const {
    const Node& node = *player_.GetTable().seats.at(seat).panel->GetNode().Find(part);
    return node.IsActiveInTree() ? node.GetAll<Label>().front()->GetText() : "";
  }

  Game game_;
  TablePlayer player_{game_};
};

}  // namespace tarnwick
