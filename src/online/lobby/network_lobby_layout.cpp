// What the lobby shows, and the dialogs that it opens.
#include "economy/badge/player_info_node.h"
#include "economy/currency/currency_manager.h"
#include "economy/themes/theme_manager.h"
#include "frontend/cards/locked_menu_card.h"
#include "frontend/menu/game_menu_scene.h"
#include "frontend/profile/player_profile_alert.h"
#include "online/lobby/network_lobby_scene.h"
#include "online/protocol/tarnwick_network_manager.h"
#include "platform/engine/engine.h"
#include "services/analytics/analytics_manager.h"
#include "services/scenes/scene_names.h"
#include "services/scenes/ui_manager.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/storage_manager.h"
#include "widgets/screen_parts.h"

namespace tarnwick {
namespace {

using Lobby = NetworkLobbyScene;

// The stored game tells the lobby's two modes apart. MatchReady stores Online for a friendly match
// too, so the answer can be relied on only until a match is ready.
bool IsRandomMatch() { return GameAccessLayer::GetCurrentGame() == GameType::Online; }

// Both amounts come from the same bet level, read once while the screen is built. A friendly lobby
// builds the row too, but does not show it.
View Stake() {
  const int level = SettingsAccessLayer::GetOnlineBetLevel();
  const auto chips = [](std::string caption, int amount) {
    return Row(Text(std::move(caption), Type::kNote), Picture("Currency/Chip").Size(52),
               Text(std::to_string(amount), Type::kStrong))
        .Gap(14);
  };
  return Row(chips("Bet", CurrencyManager::ChipsBetForLevel(level)),
             chips("Win", CurrencyManager::ChipsWinningsForLevel(level)))
      .Gap(56)
      .Padding(Insets::Symmetric(44, 0))
      .Height(88)
      .Backed(Surface::Pill())
      .Visible(IsRandomMatch());
}

}  // namespace

void Lobby::Build(Node& scene) {
  ThemeManager::Dress(scene, ThemePosition::Main);
  scene.AddComponent<UIManager>();
  // Added before the lobby, whose OnStart reaches it through NetworkManager::Instance().
  scene.AddChild("NetworkManager").AddComponent<TarnwickNetworkManager>();
  scene.Add(View("Lobby").Fill()).AddComponent<Lobby>().BuildScreen();
}

// The handles are filled while the tree is built, so the signals can be connected only after it.
// The player info is needed just for that, and its handle stays local.
void Lobby::BuildScreen() {
  Handle<PlayerInfoNode> playerInfo;
  GetNode().Add(
      Group(Group().Fill().As(scrollSurface_), MatchPanel::Create().As(gamePanel_),
            MatchNamePanel::Create().As(friendsPanel_), PlayerInfoNode::TopBar().As(playerInfo),
            ScreenTitle(IsRandomMatch() ? "Online" : "Friendly match"),
            IconButton("Menu", On(&Lobby::MenuButtonTapped)).Pin(Anchor::kTopLeft, 37, -37),
            BackButton(On(&Lobby::BackButtonTapped)).As(backButton_),
            Stake().Pin(Anchor::kBottom, 0, 46))
          .Fill());

  playerInfo->PlayerInfoSelected.connect(On(&Lobby::ShowProfile));
  playerInfo->PlayerInfoStoreSelected.connect(On(&Lobby::ShowStore, StorePageType::Coins));
  playerInfo->PlayerInfoChipsStoreSelected.connect(On(&Lobby::ShowStore, StorePageType::Chips));
  gamePanel_->CancelTapped.connect(On(&Lobby::CancelMatchTapped));
  gamePanel_->ComputerTapped.connect(On(&Lobby::ComputerButtonTapped));
  friendsPanel_->Submitted.connect(On(&Lobby::NameSubmitted));
}

void Lobby::OnStart() {
  NetworkManager::Instance()->Connect();
  Subscribe();
  GetEngine().ScreenResized.connect(On(&Lobby::LayoutUpdated, false));
  AnalyticsManager::LogReachedOnlineLobby(SettingsAccessLayer::GetOnlineBetLevel());
  // The flag counts only for matches with strangers: a friendly lobby goes straight to its list
  // and leaves the introduction for later.
  const bool isFirstTime = IsRandomMatch() && !StorageManager::LocalFlag(kDisplayedTutorialFlag);
  StartRoutine(isFirstTime ? LoadTutorial() : LoadGameList());
}

// Escape stands for Cancel while the match panel is up, and for Back otherwise. Once the lobby is
// done, the key is left unhandled.
bool Lobby::OnKey(Key key) {
  if (key != Key::Escape || isDone_) return false;
  WithTapSound(On(gamePanel_->IsLive() ? &Lobby::CancelMatchTapped : &Lobby::BackButtonTapped))();
  return true;
}

// Every change of screen starts here, and the caller then opens its own menu or panel. GameList is
// spared the stop because the routines that load the list and the introduction call this while
// they run. Dropping the timer ends a search's countdown, so SearchForMatch has to start its own
// afterwards.
void Lobby::ClearScreen(LobbyState state, bool showsBackButton) {
  // A list that is still on its way would hide a search that goes on behind it.
  if (state != LobbyState::GameList) StopAllRoutines();
  currentState_ = state;
  isVariant_ = false;
  timer_.reset();
  if (currentMenu_) currentMenu_->GetNode().Destroy();
  backButton_->SetActive(showsBackButton);
  gamePanel_->GetNode().SetActive(false);
  friendsPanel_->GetNode().SetActive(false);
}

Routine Lobby::LoadGameList() {
  // Dropped before the wait, so that no verdict can bring in a computer during that frame. The
  // state itself changes only after it.
  timer_.reset();
  co_await NextFrame();
  ClearScreen(LobbyState::GameList, true);
  // ClearScreen has just set this to false. It tells LayoutUpdated to rebuild the list and not the
  // introduction.
  isVariant_ = true;
  auto& menu = OnlineGameVariantOptions::OpenList(*scrollSurface_);
  currentMenu_ = menu;
  menu.LoadMenuCards(GameAccessLayer::GetCurrentGame());
  // A stranger's match needs only a variant, while a friendly one needs a name before anything is
  // sent.
  if (IsRandomMatch()) {
    menu.GameVariantSelected.connect(On(&Lobby::SearchForMatch));
  } else {
    menu.GameVariantSelected.connect(On(&Lobby::AskForName));
  }
  menu.DisplayStore.connect(On(&Lobby::ShowUnlockStore));
  menu.DisplaySpecialOffer.connect(On([this] { StartRoutine(ShowSpecialOffer()); }));
  menu.JoinSelected.connect(On(&Lobby::AskForName, std::nullopt));
  menu.LastMatchSelected.connect(On(&Lobby::RelaunchLastMatch));
  if (!StorageManager::LocalFlag(kDisplayedInfoFlag)) ShowInfoPopup();
}

// Only a choice or a skip marks the introduction as passed. Cancel goes to the main menu without
// the flag, so the introduction comes again next time.
Routine Lobby::LoadTutorial() {
  co_await NextFrame();
  ClearScreen(LobbyState::GameList, false);
  auto& menu = OnlineGameVariantOptions::OpenIntroduction(*scrollSurface_);
  currentMenu_ = menu;
  const auto notePassed = [] { StorageManager::SetLocalFlag(kDisplayedTutorialFlag, true); };
  // Connected ahead of the search, since slots run in order and the search destroys this menu. The
  // hide drops the variant, which the note does not take.
  menu.GameVariantSelected.connect(sigc::hide(notePassed));
  menu.GameVariantSelected.connect(On(&Lobby::SearchForMatch));
  menu.SkipTutorial.connect(notePassed);
  menu.SkipTutorial.connect(On(&Lobby::ShowGameList));
  menu.CancelSelected.connect(On(&Lobby::ReturnToMainMenu));
}

// Rebuilds whichever menu is open for the new size, and leaves a search or a name being typed
// alone. Before the first menu exists there is nothing to rebuild, and the routine begun by
// OnStart is not doubled.
void Lobby::LayoutUpdated(bool /*animated*/) {
  if (currentState_ != LobbyState::GameList || !currentMenu_) return;
  StartRoutine(isVariant_ ? LoadGameList() : LoadTutorial());
}

void Lobby::ShowInfoPopup() {
  // The exchange returns the old value: false on the first call, which opens the dialog, and true
  // after that. The list may therefore reload under the open notes without opening them twice.
  if (std::exchange(infoPopupActive_, true)) return;
  OnlineIntroDialog::Open(GetNode()).AlertDone.connect(
      [] { StorageManager::SetLocalFlag(kDisplayedInfoFlag, true); });
}

void Lobby::MenuButtonTapped() { GameMenuScene::Open(GetNode()); }

void Lobby::ShowProfile() { PlayerProfileAlert::OpenFrom(GetNode(), "OnlineLobby"); }

void Lobby::ShowStore(StorePageType page) { StoreManager::Open(GetNode(), page); }

// The list is loaded anew when the store closes, so that its cards can show a variant just
// unlocked.
void Lobby::ShowUnlockStore(GameVariant variant) {
  StoreManager::OpenUnlock(GetNode(), UnlockFor(variant))
      .AlertDone.connect(On(&Lobby::ShowGameList));
}

Routine Lobby::ShowSpecialOffer() {
  co_await NextFrame();
  ShowStore(StorePageType::Special);
}

// From the name panel, Back goes one step to the list. From the list or the introduction, it
// leaves the lobby.
void Lobby::BackButtonTapped() {
  if (currentState_ == LobbyState::Name) return ShowGameList();
  ReturnToMainMenu();
}

void Lobby::ReturnToMainMenu() {
  // Set before the disconnect, so that a matchStopped raised by it cannot bring the list back.
  isDone_ = true;
  NetworkManager::Instance()->Disconnect();
  UIManager::TransitionToScene(Scenes::kMainMenu, true, false);
}

}  // namespace tarnwick
