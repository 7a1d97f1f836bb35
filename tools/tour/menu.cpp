// The main menu with its screens, the side menu's dialogs, the prompts and the account dialog.
#include "chapters.h"
#include "economy/currency/currency_manager.h"
#include "frontend/menu/game_menu_scene.h"
#include "frontend/menu/small_dialogs.h"
#include "frontend/profile/connect_alert.h"
#include "frontend/profile/player_profile_alert.h"
#include "frontend/prompts/prompts.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"
#include "support/game/menu_player.h"

namespace tarnwick {
namespace {

// Makes up a history of 25 games for the statistics, with the difficulty going round by threes.
// The last argument is true less often as the difficulty rises: game 4 gives 4 >= 2 and is true,
// game 8 gives 1 >= 3 and is false. Every fourth game, from 0 to 24, adds one of the seven extra
// records.
void PlaySomeGames() {
  for (int game = 0; game < 25; ++game) {
    const auto difficulty = static_cast<Difficulty>(game % 3);
    StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Regular, difficulty,
                                                game % 7 >= game % 3 + 1);
    if (game % 4 == 0) StatisticsAccessLayer::RecordPlayerMornel(GameVariant::Regular, difficulty);
  }
  StatisticsAccessLayer::RecordExperience(60);
}

// Nothing is stored on a new device, which is what brings up the welcome.
void Newcomer(const Tour& tour) {
  Game game(tour.NewDevice());
  tour.Shoot(game, "menu-welcome");
  game.Tap("Skip");
  tour.Shoot(game, "menu-first-visit");
}

void SideMenu(const Tour& tour, Game& game) {
  game.Tap("Menu");
  tour.Shoot(game, "menu-side");
  game.Tap("How to play");
  tour.Shoot(game, "menu-rules-overview");
  for (const auto& [tab, name] :
       {std::pair("Variants", "variants"), {"Online play", "online"}, {"Credits", "credits"}}) {
    game.Tap(tab);
    // Both halves of the pair are plain character pointers, so one side of the sum has to be made
    // a string.
    tour.Shoot(game, std::string("menu-rules-") + name);
  }
  game.Tap("Close");
  game.Tap("Menu");
  game.Tap("Statistics");
  tour.Shoot(game, "menu-statistics");
  game.Tap("VariantSelector");
  tour.Shoot(game, "menu-statistics-unplayed");
  game.Tap("Close");
  // The next menu is opened by hand, so the old one has to be gone first or both would be in the
  // picture.
  game.WaitUntilGone("SideMenu");

  // Opens the menu directly in the scene and gives it a configuration, which saves playing up to a
  // table to show how it looks there.
  auto& atTable = GameMenuScene::Open(game.Scene());
  atTable.LoadGameConfiguration({GameType::Single, GameVariant::NoElimination, Difficulty::Hard});
  // No table stands behind this menu, so its two signals get handlers that do nothing.
  atTable.ReturnToMain.connect([] {});
  atTable.ForfeitSelected.connect([] {});
  tour.Shoot(game, "menu-side-in-a-game");
  game.Tap("Close");
}

void Prompts(const Tour& tour, Game& game) {
  using Reason = UpdatePromptAlert::Reason;
  // The dialog is opened as the argument is evaluated, so it is up before the picture is taken.
  // Destroying its node clears the scene for the next one without pressing any of its buttons.
  const auto shoot = [&](const std::string& name, Dialog& dialog) {
    tour.Shoot(game, "menu-" + name);
    dialog.GetNode().Destroy();
  };
  Node& scene = game.Scene();
  shoot("prompt-game-in-progress", GameInProgressAlert::Open(scene));
  shoot("prompt-rate", RateUsAlert::Open(scene));
  shoot("prompt-follow", InstagramFollowAlert::Open(scene));
  shoot("prompt-new-features", NewFeaturesAlert::Open(scene));
  shoot("prompt-update", UpdatePromptAlert::Open(scene, Reason::NewVersion));
  shoot("prompt-online-refused", UpdatePromptAlert::Open(scene, Reason::OnlinePlayRefused));
  shoot("prompt-connect", FacebookEnableAlert::Open(scene));
  shoot("small-settings", SettingsDialog::Open(scene));
  shoot("small-game-menu", GameMenuDialog::Open(scene));
  shoot("small-difficulty", ConfigurationSceneScript::Open(scene));
}

void Register(const Tour& tour, Game& game) {
  // As on a platform without a social network, where the coins for connecting one are offered.
  game.Outside().social.present = false;
  PlayerProfileAlert::Open(game.Scene()).UpdateCurrency(true);
  tour.Shoot(game, "menu-account-guest-without-social");
  game.Tap("Close");
  // The dialog must have left before the network comes back and "Profile" opens it anew, or the
  // next picture could still show the old one.
  game.RunUntil([&] { return !game.FindLive<PlayerProfileAlert>(); });
  game.Outside().social.present = true;
  game.Tap("Profile");
  tour.Shoot(game, "menu-account-guest");
  game.Tap("Continue with Facebook");
  tour.Shoot(game, "menu-account-error");
  game.Tap("Back");
  game.Tap("Continue with e-mail");
  // The address is typed in two halves. With only the first there, asking for the password shows
  // how the page answers an unfinished address; the rest is added afterwards.
  game.Type("wren@");
  game.Tap("Forgot your password?");
  tour.Shoot(game, "menu-account-sign-in");
  game.Type("example.org");
  // The e-mail address comes along from the sign-in page.
  game.Tap("Register");
  // Fills the page's remaining fields from top to bottom, the password twice and then the name,
  // with Tab moving on to the next.
  for (const char* text : {"lakeside", "lakeside", "Wren"}) {
    game.Type(text);
    game.Press(Key::Tab);
  }
  tour.Shoot(game, "menu-account-register");
  // Has to come before Return sends the form. The answer is held back so that the waiting dialog
  // stands still for its picture, and Release then lets the registration finish.
  game.Outside().backend.HoldNext("Register");
  game.Press(Key::Return);
  tour.Shoot(game, "menu-account-waiting");
  game.Outside().backend.Release();
}

// One path through the dialog, in which the steps build on each other: Register leaves a signed-in
// account, and signing out comes last because the other pages need it.
void Account(const Tour& tour, Game& game) {
  Register(tour, game);
  tour.Shoot(game, "menu-account");
  game.Tap("Edit");
  tour.Shoot(game, "menu-account-rename");
  game.Press(Key::SelectAll);
  // The name ends in an invisible character that controls the direction of text, which is what
  // gets it refused. SelectAll before it makes the typing replace the old name.
  game.Type("Wren\u2066");
  game.Tap("Save");
  tour.Shoot(game, "menu-account-rename-refused");
  game.Tap("Cancel");
  game.Tap("Delete account");
  game.Type("lakeside");
  tour.Shoot(game, "menu-account-delete");
  game.Tap("Continue");
  tour.Shoot(game, "menu-account-last-chance");
  // Backing out at the last question keeps the account, which is still needed for signing out.
  game.Tap("Cancel");
  game.Tap("Sign out");
  tour.Shoot(game, "menu-account-sign-out");
  // The first tap led to a question; this one answers it.
  game.Tap("Sign out");
  game.Tap("Continue with e-mail");
  game.Tap("Forgot your password?");
  tour.Shoot(game, "menu-account-recovery");
  game.Tap("Close");
}

// A restart that finds no password for the account: the header and the account dialog say so.
void AccountWithoutItsPassword(const Tour& tour) {
  // Held by pointer because the first game has to end and a second take its place within this
  // function.
  auto game = std::make_unique<Game>(ReturningPlayer(tour.NewDevice()));
  PlayerManager::RegisterEmailAccount("Wren", "wren@example.org", "lakeside");
  // The registration must be through before the next launch is prepared, or there would be no
  // account to come back to.
  game->RunUntil([] { return PlayFabManager::IsLoggedIn(); });
  // Taken from the running game, as it carries over what the restart should find. Just the keyring
  // is then emptied, so the account is still known but its password is not.
  Game::Setup next = game->NextLaunch();
  next.world.keyring->clear();
  // The first game ends before the second begins, as in a real restart.
  game.reset();
  game = std::make_unique<Game>(next);
  // Until the state has left Loading, the header would not yet show the outcome.
  game->RunUntil([] { return PlayerManager::GetCurrentState() != PlayerManager::State::Loading; });
  tour.Shoot(*game, "menu-not-signed-in");
  game->Tap("Profile");
  tour.Shoot(*game, "menu-account-not-signed-in");
  game->Tap("Continue with e-mail");
  game->Tap("E-mail address");
  game->Type("wren@example.org");
  // From the caret at the end, this selects back to the start and so marks the whole address.
  game->Press(Key::SelectHome);
  tour.Shoot(*game, "menu-account-field-selected");
}

// One returning player for the main menu and all that hangs on it. "Back" returns to the main
// menu, where SideMenu starts, and Account comes last because it signs the player out.
void Regular(const Tour& tour) {
  Game game(ReturningPlayer(tour.NewDevice(), PlaySomeGames));
  tour.Shoot(game, "menu-main");
  game.Tap("Regular");
  tour.Shoot(game, "menu-difficulty");
  game.Tap("Back");
  SideMenu(tour, game);
  Prompts(tour, game);
  Account(tour, game);
}

void Owner(const Tour& tour) {
  // The callback prepares the device with a history, everything unlocked and a dealt game, which
  // the menu then offers to resume.
  Game game(ReturningPlayer(tour.NewDevice(), [] {
    PlaySomeGames();
    UnlockEverything();
    SaveDealtGame(GameVariant::CutThroat);
  }));
  tour.Shoot(game, "menu-resume");
  // Pulls the list 1400 units to the left, to bring its end into view.
  game.Drag({600, 0}, {-800, 0});
  tour.Shoot(game, "menu-list-end", 2);
  SettingsAccessLayer::UpdateTheme("Autumn");
  tour.Shoot(game, "menu-themed", 3);
  game.Tap("Menu");
  game.Tap("How to play");
  tour.Shoot(game, "menu-themed-rules");
  SettingsAccessLayer::UpdateTheme(std::string(SettingsAccessLayer::kDefaultTheme));
}

}  // namespace

// The parts do not build on each other: each begins on a new device of its own.
void TourMenu(const Tour& tour) {
  Newcomer(tour);
  Regular(tour);
  AccountWithoutItsPassword(tour);
  Owner(tour);
}

void TourOnlineOptions(const Tour& tour) {
  {
    // The inner block ends this game before the returning player's starts.
    Game game(tour.NewDevice());
    game.Tap("Play online");
    tour.Shoot(game, "online-slot-introduction");
    game.Tap("Back");
    // Marks the slot's introduction as seen, so that "Online" goes on to the next one.
    StorageManager::SetLocalFlag(CurrencyManager::kDisplayedSlotIntroFlag, true);
    game.Tap("Online");
    tour.Shoot(game, "online-introduction");
  }
  Game game(ReturningPlayer(tour.NewDevice()));
  game.Tap("Online");
  tour.Shoot(game, "online-options");
}

}  // namespace tarnwick
