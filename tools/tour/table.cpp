// Each variant's table at its turns and at a round's end, the fullest cases, and the dialogs.
#include <utility>

#include "chapters.h"
#include "economy/badge/player_info_node.h"
#include "economy/challenges/challenge_manager.h"
#include "economy/currency/currency_manager.h"
#include "platform/core/enums.h"
#include "platform/core/text.h"
#include "services/account/player_manager.h"
#include "services/config/review_manager.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"
#include "support/boards/arrangement.h"
#include "support/game/table_player.h"
#include "table/dialogs/disconnect_alert_dialog.h"
#include "table/dialogs/notices.h"
#include "table/dialogs/table_alerts.h"

namespace tarnwick {
namespace {

// Brings card tables to chosen moments and saves a picture of each. A Visit holds the game, the
// player at its table and the picture-taking, and the chapters make their own, so that they start
// from a new device. A board is either dealt and played on by the TablePlayer or laid out by
// Arrange, and OpenTable puts it on the screen. Moves are followed by the player's Wait() where
// the next step depends on their result. This constant is the default pause before a picture,
// twice that of Tour::Shoot.
constexpr float kSettled = 1.2f;

// Sets up a new device with the joker unlocked and two in hand, which the joker chapters rely on.
// The currency calls stand in the constructor's body because the game must exist before its
// balance can be set. The tour is held by reference and must outlive the visit.
struct Visit {
  explicit Visit(const Tour& walk, std::uint64_t seed = 1)
      : tour(walk), game(walk.NewDevice(seed)) {
    CurrencyManager::SetJokerUnlocked(true);
    CurrencyManager::SetJokerBalance(2);
  }

  void Shoot(const std::string& name, float wait = kSettled) {
    tour.Shoot(game, "table-" + name, wait);
  }

  // Works for an alert type with a static Open() that takes the scene and a GetNode(). The node is
  // destroyed after the picture, so the next alert does not open on top of this one.
  template <class Alert>
  Alert& ShootAlone(const std::string& name) {
    Alert& alert = Alert::Open(game.Scene());
    Shoot(name);
    alert.GetNode().Destroy();
    return alert;
  }

  const Tour& tour;
  Game game;
  // Must stay below game: members are built in the order they are declared, and the player is
  // given the game.
  TablePlayer player{game};
};

void Variant(const Tour& tour, GameVariant variant) {
  Visit visit(tour, 3);
  TablePlayer& player = visit.player;
  const std::string name = ToLower(Enums::Name(variant));
  OpenTable(visit.game, variant, GameType::Single, Difficulty::Medium);
  if (variant == GameVariant::Regular) visit.Shoot("regular-dealing", 1);
  // Plays through whatever comes before the first pick, or takes no step if the table opens on
  // one. Wait() runs before each look at the stage, so that a move still in progress is not
  // mistaken for the next turn.
  for (player.Wait(); player.Board().Stage() != GameStage::Pick; player.Wait()) player.Step();
  visit.Shoot(name + "-pick");
  // Takes the second possible move, so the position must offer at least two; at() throws if it
  // does not.
  player.Make(*MovePtr(player.Board().PossibleMoves().at(1)));
  player.Wait();
  visit.Shoot(name + "-discard");
  player.PlayRound();
  visit.Shoot(name + "-round-end", 2);
}

// Crowds the table on purpose: a long player name, a token pot, and a hand that takes the whole
// widow.
void FullBankingTable(const Tour& tour) {
  Visit visit(tour);
  PlayerManager::UpdatePlayerName("Wilhelmina Featherstonham");
  BoardState state = Arrange({.variant = GameVariant::Banking,
                              .hands = {"10C,QD,9S", "4C,5D,10S", "6C,7D,JS", ""},
                              .widow = "10H,KH,AH",
                              .tokens = {9, 1, 0, -1}});
  state.tokenPot = 6;
  state.handCount = 6;
  OpenTable(visit.game, std::move(state));
  GameBoard& board = visit.player.Board();
  // Picking shrinks the widow, so its first card is a new one each time. Three picks empty it, and
  // the hand grows from 3 cards to 6.
  while (!board.Widow().IsEmpty())
    visit.player.Make(*board.CreatePickMoveFromWidow(board.Widow()[0]));
  visit.Shoot("banking-six-cards", 2);
}

void SwitchDealers(const Tour& tour) {
  for (int dealer = 0; dealer < kOfflinePlayerCount; ++dealer) {
    Visit visit(tour);
    BoardState state = Arrange({.variant = GameVariant::Switch});
    state.gameStage = GameStage::Completed;
    // The seat before the wanted one dealt last, so the turn to deal passes to the wanted one.
    // Adding the player count first keeps the sum from going below zero: with four seats, dealer 0
    // gives (0 + 4 - 1) % 4 = 3, and dealer 1 gives 0.
    state.lastDealer = (dealer + kOfflinePlayerCount - 1) % kOfflinePlayerCount;
    OpenTable(visit.game, std::move(state));
    visit.Shoot(fmt::format("switch-dealer-{}", dealer), dealer == 0 ? 5 : 3.05f);
  }
}

void SwitchJoker(const Tour& tour) {
  Visit visit(tour);
  TablePlayer& player = visit.player;
  OpenTable(visit.game, Arrange({.variant = GameVariant::Switch, .hands = {"7C,QH,AH"}}));
  // The joker is taken as a move, but the 7C is thrown away by a tap on the screen. The 0.3
  // seconds after that tap catch the throw soon after it starts, and the second Wait() lets it
  // finish before the pile is pictured.
  player.Make(*player.Board().CreateJokerMove());
  player.Wait();
  visit.game.TapAt(player.PointOn("7C"));
  visit.Shoot("switch-joker-thrown-away", 0.3f);
  player.Wait();
  visit.Shoot("switch-joker-pile");
}

void Moments(const Tour& tour) {
  Visit visit(tour);
  Game& game = visit.game;
  TablePlayer& player = visit.player;
  const std::vector<std::string_view> hands = {"7C,QH,AH", "4C,5D,10S", "6C,7D,JS", "8C,2D,QS"};
  // Seat 2 has already knocked. With the KH from the pile and the 7C gone, the bottom hand is QH,
  // KH and AH: 10 + 10 + 11 = 31.
  OpenTable(game, Arrange({.hands = hands, .pile = "KH", .tokens = {3, 0, 2, 1}, .knocker = 2}));
  game.Tap("Joker button");
  visit.Shoot("joker-confirmation");
  game.Tap("Cancel joker");

  game.Send(PointerInput::Phase::Down, player.PointOn("KH"));
  // Held 260 and 150 units off the centre of the hand, so the picture shows the card on its way.
  // The pointer goes up over the hand itself, which is where the card is dropped.
  game.Send(PointerInput::Phase::Move, CentreOf(*game.Find("Bottom seat hand")) + Vec2(260, 150));
  visit.Shoot("dragging");
  game.Send(PointerInput::Phase::Up, CentreOf(*game.Find("Bottom seat hand")));
  // Lets the game take in the release before Wait() looks at the table.
  game.Frame();
  player.Wait();
  game.TapAt(player.PointOn("7C"));
  visit.Shoot("thirty-one-after-a-knock");

  // The same cards with no knocker, and this time the joker is really played; the first one was
  // cancelled.
  OpenTable(game, Arrange({.hands = hands, .pile = "KH", .tokens = {3, 0, 2, 1}}));
  player.Make(*player.Board().CreateJokerMove());
  player.Wait();
  game.TapAt(player.PointOn("7C"));
  visit.Shoot("mornel", 2);
  player.Step();
  player.Wait();
  visit.Shoot("a-player-is-out");

  game.Tap("Menu");
  visit.Shoot("side-menu");
  // Two different buttons share this label: the first tap hits the one in the side menu, the
  // second the one in the dialog it opens.
  game.Tap("Forfeit");
  visit.Shoot("dialog-forfeit");
  game.Tap("Forfeit");
  visit.Shoot("dialog-game-lost", 2.5f);
}

void ThemeAndChallenge(const Tour& tour) {
  Visit visit(tour);
  // Unlocked first, then worn, and both before the table opens, so that it is built with the theme
  // and the challenge in place.
  StorageManager::EditUnlocks()->Set("Winter", true);
  SettingsAccessLayer::UpdateTheme("Winter");
  ChallengeManager::UnlockChallenges();
  OpenTable(visit.game, Arrange({.variant = GameVariant::Banking}));
  visit.Shoot("theme-and-challenge", 2);
}

void Dialogs(const Tour& tour) {
  Visit visit(tour);
  OpenTable(visit.game, Arrange({.variant = GameVariant::Switch}));
  // Away from the main menu, which would answer this level with a challenge and its banner.
  StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(4));
  visit.ShootAlone<RefreshMoveAlert>("dialog-refresh");
  visit.ShootAlone<PowerupIntroDialog>("dialog-powerup-intro");
  visit.ShootAlone<JokerIntroAlert>("dialog-joker-intro");
  visit.ShootAlone<RestartAlertDialog>("dialog-restart");
  visit.ShootAlone<RoundOverNotification>("dialog-round-over");
  visit.ShootAlone<DrawNotification>("dialog-draw");

  SettingsAccessLayer::UpdateOnlineBetLevel(1);
  // Two hands make a table of two seats. The board is passed on as a copy, not moved as in the
  // other chapters, because it is opened a second time below.
  BoardState duel = Arrange({.hands = {"KH,QH,AH", "4C,5D,10S"}, .tokens = {3, 0}});
  OpenTable(visit.game, duel);
  // No online match stands behind this table, so the timer and the waiting sign are set by hand.
  visit.player.GetView().UpdateMoveTimer(24, true);
  visit.player.GetTable().seats[1].panel->UpdateWaitingIndicator(true);
  visit.Shoot("two-seats");
  // Not a case for ShootAlone: the dialog has to be given the board before its picture is taken.
  auto& disconnect = DisconnectAlertDialog::Open(visit.game.Scene());
  disconnect.LoadGame(visit.player.Board(), false);
  visit.Shoot("dialog-disconnect");

  // At the round's end the first hand counts 31 and the other 10, with no tokens left to the
  // second seat, so playing on ends in a win.
  duel.gameStage = GameStage::EndRound;
  OpenTable(visit.game, duel);
  visit.player.PlayToEnd();
  visit.Shoot("dialog-game-won", 1.6f);

  // One short of the next level, so that the game's experience once more would reach it, and
  // with no other prompt due.
  ReviewManager::DeclineInstagramPage();
  const int level = PlayerManager::GetCurrentLevel();
  // If the next level began at 500 and the player had 420, this would record 500 - 420 - 1 = 79
  // and leave 499.
  StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(level + 1) -
                                          PlayerManager::GetExperience() - 1);
  // The badge was built before that experience was recorded, so it is told to catch up.
  visit.game.FindLive<PlayerInfoNode>()->UpdatePlayerInfo(false);
  visit.game.Tap("Continue");
  visit.Shoot("dialog-game-won-video-offer", 1.5f);
}

}  // namespace

void TourTable(const Tour& tour) {
  // A new variant joins the tour by itself, provided its play reaches a pick with two possible
  // moves.
  for (const GameVariant variant : Enums::Values<GameVariant>()) Variant(tour, variant);
  FullBankingTable(tour);
  SwitchDealers(tour);
  SwitchJoker(tour);
  Moments(tour);
  ThemeAndChallenge(tour);
  Dialogs(tour);
}

}  // namespace tarnwick
