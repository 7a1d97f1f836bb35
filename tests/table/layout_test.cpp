// Whatever the table lays over the game leaves every seat's bubbles, tokens and cards in sight.
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "economy/challenges/challenge_manager.h"
#include "economy/challenges/challenge_notification.h"
#include "platform/core/enums.h"
#include "table/table_test.h"

namespace tarnwick {
namespace {

using Frames = std::vector<std::pair<std::string, Rect>>;

// Leaves out what is null or hidden, so parts that a variant or a seat does not have need no
// special case. Frames are taken on the canvas, which makes nodes from different parents
// comparable.
void Add(Frames& frames, const std::string& name, const Node* node) {
  if (node && node->IsActiveInTree()) frames.emplace_back(name, node->FrameOnCanvas());
}

// Every bubble and change of every seat, and every plaque and button over the table, at once.
void ShowEverything(const Table& table) {
  // The values only need to make each bubble appear. They are set directly on the panels and do
  // not come from the game being played.
  for (const Seat& seat : table.seats) {
    seat.panel->UpdateScore(31);
    seat.panel->SetKnockMessage();
    seat.panel->SetMornelMessage();
    seat.panel->SetTokenLost(1);
    seat.panel->SetPointsGained(2);
  }
  table.ShowMessage("Out of cards. Turn ends in draw.");
  table.mornelWarning->SetActive(true);
  table.knockButton->GetNode().SetActive(true);
}

Frames SeatFrames(const Table& table) {
  Frames frames;
  for (int seat = 0; seat < kOfflinePlayerCount; ++seat) {
    const Node& panel = table.seats[seat].panel->GetNode();
    for (const char* part : {"Knock marker", "Mornel marker", "Tokens lost", "Points gained"}) {
      Add(frames, fmt::format("seat {} {}", seat, part), panel.Find(part));
    }
    // The parent is the bubble around the number, and it is the whole bubble that has to stay in
    // sight.
    Add(frames, fmt::format("seat {} score", seat), panel.Find("Score")->Parent());
    Add(frames, fmt::format("seat {} tokens", seat), panel.Find("Tokens"));
    for (const auto& card : table.seats[seat].hand->Cards()) {
      Add(frames, fmt::format("seat {} {}", seat, card->GetNode().Name()), &card->GetNode());
    }
  }
  return frames;
}

// Collects the other side of the comparison, partly by name from the scene and partly from the
// table's own references. A misspelt or renamed node would drop out silently, because Add skips
// null.
Frames Overlays(const Game& game, const Table& table) {
  Frames frames;
  for (const char* name :
       {"ChallengeBanner", "Menu", "Joker button", "Joker confirmation", "Turn caption"}) {
    Add(frames, name, game.Scene().Find(name));
  }
  for (const auto& [name, node] : {std::pair("message", table.messagePanel.Get()),
                                   {"Mornel warning", table.mornelWarning.Get()},
                                   {"knock button", &table.knockButton->GetNode()},
                                   {"hand counter", table.roundPanel.Get()},
                                   {"bonus counter", table.bonusRoundPanel.Get()},
                                   {"pot", table.potPanel.Get()}}) {
    Add(frames, name, node);
  }
  return frames;
}

TEST(TableLayout, NothingLaidOverTheGameHidesABubbleATokenOrACardOfASeat) {
  for (const Vec2 screen : {Vec2(1920, 1080), Vec2(1024, 768), Vec2(2400, 1080)}) {
    for (const GameVariant variant :
         {GameVariant::NoElimination, GameVariant::Banking, GameVariant::Switch}) {
      SCOPED_TRACE(fmt::format("{}x{} {}", screen.x, screen.y, Enums::Name(variant)));
      // Every screen and variant gets a fresh game, as the screen size is given when the game is
      // built.
      Game game({.device = {.screenSize = screen}});
      // The joker and the challenges are unlocked before the table opens, so that the joker button
      // and the challenge banner are among the overlays.
      CurrencyManager::SetJokerUnlocked(true);
      ChallengeManager::UnlockChallenges();
      TablePlayer player(game);
      OpenTable(game, Arrange({.variant = variant}));
      player.Wait();
      ShowEverything(player.GetTable());
      // ShowEverything does not raise this one, so it is switched on by hand. The second that
      // follows lets the panels settle before they are measured.
      game.Scene().Find("Joker confirmation")->SetActive(true);
      game.Run(1);
      // Hidden overlays are left out of the comparison, so without these checks a missing banner
      // or caption would let the test pass for lack of anything to compare.
      ASSERT_TRUE(game.FindLive<ChallengeNotification>());
      ASSERT_TRUE(game.Sees("Your turn"));
      // Compares each overlay with each part of each seat, and both names go into the message so
      // that a failure tells which pair collided.
      for (const auto& [over, above] : Overlays(game, player.GetTable())) {
        for (const auto& [part, below] : SeatFrames(player.GetTable())) {
          EXPECT_FALSE(above.Overlaps(below)) << over << " hides " << part;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick
