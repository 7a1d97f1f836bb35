// Which screen the main menu shows, and how it is left.
#include "frontend/menu/main_menu_script.h"

#include "cardgame/rules/game_board.h"
#include "economy/ads/advertising_manager.h"
#include "economy/challenges/challenge_manager.h"
#include "economy/currency/currency_manager.h"
#include "frontend/cards/difficulty_options.h"
#include "frontend/prompts/prompts.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/sound_manager.h"
#include "services/scenes/scene_names.h"
#include "services/scenes/ui_manager.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

constexpr float kSecondsBeforeIndicator = 1;

// All three conditions must hold. Somebody at level 1 who has left a tutorial game unfinished is
// no newcomer, and gets the usual screens from which the game can be resumed.
bool IsNewcomer() {
  const auto saved = GameAccessLayer::SavedGame();
  return GameConfiguration().Type() == GameType::Tutorial && (!saved || saved->IsGameOver()) &&
         PlayerManager::GetCurrentLevel() == 1;
}

// Whatever a newcomer chooses on the welcome starts the collection of analytics.
template <class... Args, class Handler>
void OnConsent(sigc::signal<void(Args...)>& event, const Handler& handler) {
  // Slots run in the order in which they were connected, so analytics are ready before the
  // handler, which may log an event of its own.
  event.connect([](Args...) { AnalyticsManager::InitializeAnalytics(); });
  event.connect(handler);
}

// The action keeps a view of the name and not a copy, so the characters must outlive the
// connection. The callers pass constants.
Action FlagSetter(std::string_view flag) {
  return [flag] { StorageManager::SetLocalFlag(flag, true); };
}

}  // namespace

void MainMenuScript::OnStart() {
  // Read first, because initialising the access layer forgets an online game.
  const GameType entryType = GameAccessLayer::GetCurrentGame();
  SoundManager::Initialize();
  AdvertisingManager::LoadInterstitalAd();
  AnalyticsManager::LogMainMenuVisit();
  // The first screen is chosen in this callback, with the type read above bound to it, because the
  // stored type may have changed by then.
  GameAccessLayer::Initialize(On(&MainMenuScript::ShowFirstScreen, entryType));
  StartRoutine(ShowEntryPrompt());
}

// Puts one screen in place of another. The component is looked up before the view is moved into
// the tree, and the caller connects the screen's other events on the returned reference. That
// reference is good only until the next call, which destroys the screen.
template <class Screen>
Screen& MainMenuScript::Show(View view) {
  auto& screen = view.First<Screen>();
  scrollSurface_->DestroyChildren();
  scrollSurface_->Add(std::move(view));
  currentMenu_ = screen;
  screen.DisplaySpecialOffer.connect(On(&MainMenuScript::SpecialOfferSelected));
  return screen;
}

// GameTypeSelected returns without showing anything when it refuses online play. At entry that
// would leave the menu empty, which an unset currentMenu_ reveals.
void MainMenuScript::ShowFirstScreen(GameType entryType) {
  if (IsNewcomer()) return ShowWelcome();
  GameTypeSelected(entryType);
  // Online play may have been refused since the last match.
  if (!currentMenu_) GameTypeSelected(GameType::Single);
}

void MainMenuScript::ShowWelcome() {
  AnalyticsManager::LogFTUEReachedMainMenu();
  // Kept so that SkipTutorial can end it. Otherwise statistics that arrive later would replace the
  // screen the player has gone on to.
  experienceUpdated_ = StatisticsAccessLayer::PlayerExperienceUpdated().connect(
      On(&MainMenuScript::StatisticsSynchronized));
  GameAccessLayer::UpdateCurrentGame(GameType::Single);
  // The setters write to a choice that outlives this object, as nothing else here takes it up. The
  // tutorial is thus prepared as an easy Regular game before any button is tapped.
  GameConfiguration choice;
  choice.SetDifficulty(Difficulty::Easy);
  choice.SetType(GameType::Tutorial);
  choice.SetVariant(GameVariant::Regular);

  auto& screen = Show<GameTypeOptions>(GameTypeOptions::CreateWelcome());
  welcome_ = screen;
  OnConsent(screen.ConnectWithFacebook, On(&MainMenuScript::ConnectWithFacebook));
  // The signal carries a variant, which is dropped because the tutorial is played as Regular.
  OnConsent(screen.GameModeSelected, sigc::hide(On(&MainMenuScript::StartTutorial)));
  OnConsent(screen.DisplayOnlineMode, On(&MainMenuScript::GameTypeSelected, GameType::Online));
  OnConsent(screen.SkipTutorial, On(&MainMenuScript::SkipTutorial));
  OnConsent(screen.DisplayGameTypeStore, On(&MainMenuScript::OpenUnlockStore));
  OnConsent(screen.ResumeGame, On(&MainMenuScript::LoadGameScene, GameVariant::Regular, true));
}

void MainMenuScript::SkipTutorial() {
  experienceUpdated_.disconnect();
  StorageManager::SetLocalFlag(kSkippedWelcomeFlag, true);
  GameTypeSelected(GameType::Single);
}

void MainMenuScript::StatisticsSynchronized() {
  // The next scene is about to read the choice that this would overwrite.
  if (isLeaving_) return;
  GameConfiguration().SetType(GameType::Single);
  GameTypeSelected(GameType::Single);
}

// The one way to a main screen, for first entry, buttons and finished dialogs alike. A refusal
// comes before anything is stored, so the current screen and the current game type stay as they
// were. Tutorial has no screen of its own and gets the single player options.
void MainMenuScript::GameTypeSelected(GameType type) {
  if (type == GameType::Online && AnalyticsManager::InvalidVersion()) {
    UpdatePromptAlert::Open(GetNode(), UpdatePromptAlert::Reason::OnlinePlayRefused);
    return;
  }
  if (!ChallengeManager::ChallengesUnlocked()) ChallengeManager::UnlockChallenges();
  UpdateChallenges();
  GameAccessLayer::UpdateCurrentGame(type);
  if (type == GameType::Online || type == GameType::Friendly) return ShowOnlineScreen();
  ShowSinglePlayerOptions();
}

void MainMenuScript::UpdateChallenges() {
  challengeButton_->SetActive(ChallengeManager::ChallengesUnlocked());
}

void MainMenuScript::ShowSinglePlayerOptions() {
  auto& screen = Show<GameTypeOptions>(GameTypeOptions::Create());
  screen.GameModeSelected.connect(On(&MainMenuScript::GameModeSelected));
  screen.DisplayGameTypeStore.connect(On(&MainMenuScript::OpenUnlockStore));
  screen.ResumeGame.connect(On(&MainMenuScript::ResumeSavedGame));
  screen.DisplayOnlineMode.connect(On(&MainMenuScript::GameTypeSelected, GameType::Online));
}

// Goes through two introductions before the plain menu. Each is recorded only when its own button
// is tapped, so a player who turns away sees the same one again next time.
void MainMenuScript::ShowOnlineScreen() {
  if (!StorageManager::LocalFlag(CurrencyManager::kDisplayedSlotIntroFlag)) {
    isFirstTime_ = true;
    ShowOnline(OnlineMenuOptions::CreateSlotIntroduction())
        .DisplaySlotMachine.connect(FlagSetter(CurrencyManager::kDisplayedSlotIntroFlag));
    AnalyticsManager::LogReachedOnlineOptions();
  } else if (!StorageManager::LocalFlag(kDisplayedOnlineIntroFlag)) {
    // The flag is set even if the tap leads to the store for want of chips, since both handlers
    // run.
    ShowOnline(OnlineMenuOptions::CreateOnlineIntroduction())
        .OnlineGameSelected.connect(FlagSetter(kDisplayedOnlineIntroFlag));
  } else {
    ShowOnline(OnlineMenuOptions::Create());
    AnalyticsManager::LogReachedOnlineOptions();
  }
}

OnlineMenuOptions& MainMenuScript::ShowOnline(View view) {
  auto& screen = Show<OnlineMenuOptions>(std::move(view));
  screen.DisplaySingleMode.connect(On(&MainMenuScript::GameTypeSelected, GameType::Single));
  screen.DisplaySlotMachine.connect(On(&MainMenuScript::SlotMachineSelected));
  screen.OnlineGameSelected.connect(On(&MainMenuScript::OnlineGameSelected));
  screen.ConnectWithFacebook.connect(On(&MainMenuScript::ConnectWithFacebook));
  return screen;
}

void MainMenuScript::GameModeSelected(GameVariant variant) {
  // The difficulty screen does without the challenge button. Cancelling goes through
  // GameTypeSelected, where UpdateChallenges brings it back.
  challengeButton_->SetActive(false);
  // Stored now, because StartNewGame reads the variant back from a fresh GameConfiguration and is
  // not told it.
  GameConfiguration(GameType::Single).SetVariant(variant);
  auto& screen = Show<DifficultyOptions>(DifficultyOptions::Create());
  screen.UpdateGameMode(variant);
  screen.CancelDifficulty.connect(On(&MainMenuScript::GameTypeSelected, GameType::Single));
  screen.DisplayExpertStore.connect(On(&MainMenuScript::OpenUnlockStore, UnlockType::Expert));
  screen.StartGame.connect(sigc::hide(On(&MainMenuScript::StartGame)));
}

void MainMenuScript::StartTutorial() {
  AnalyticsManager::LogFTUEStartedTutorialGame();
  GameAccessLayer::UpdateCurrentGame(GameType::Tutorial);
  LoadGameScene(GameVariant::Regular, false);
}

// A saved game is not passed over without asking. The prompt offers both ways on, and closing it
// with neither leaves the menu as it is.
void MainMenuScript::StartGame() {
  if (!GameAccessLayer::SavedGame()) return StartNewGame();
  auto& prompt = GameInProgressAlert::Open(GetNode());
  prompt.NewGame.connect(On(&MainMenuScript::StartNewGame));
  prompt.ResumeGame.connect(On(&MainMenuScript::ResumeSavedGame));
}

void MainMenuScript::StartNewGame() {
  GameConfiguration choice;
  choice.SetType(GameType::Single);
  LoadGameScene(choice.Variant(), false);
}

void MainMenuScript::ResumeSavedGame() {
  const auto saved = GameAccessLayer::SavedGame();
  // With no saved game left to resume, the options are built again instead.
  if (!saved) return GameTypeSelected(GameType::Single);
  LoadGameScene(saved->Variant(), true);
}

void MainMenuScript::OnlineGameSelected() {
  const int stake = CurrencyManager::ChipsBetForLevel(SettingsAccessLayer::GetOnlineBetLevel());
  if (!CurrencyManager::HasSufficientChips(stake)) {
    // The player stays on this screen behind the store, so its buttons have to work again.
    currentMenu_->EnableButtons();
    return OpenStore(StorePageType::Chips);
  }
  // The badge lies outside scrollSurface_, which is all that Leave blocks, and could still open
  // the profile or a store during the exit.
  playerInfo_->SetInteractable(false);
  LoadOnlineLobby();
}

void MainMenuScript::LoadGameScene(GameVariant variant, bool resume) {
  // Recorded before the scene changes, for the table to know whether to load the saved game or
  // deal a new one.
  GameAccessLayer::UpdateLoadSavedGame(resume);
  StartRoutine(Leave(Scenes::TableFor(variant)));
}

void MainMenuScript::LoadOnlineLobby() { StartRoutine(Leave(Scenes::kOnlineLobby)); }

// Every way out of the menu ends here. isLeaving_ is set first because from then on the back key
// and arriving statistics must change nothing. The transition is requested before the wait, so the
// old screen stays visible for the first second, and the spinner takes its place only if the
// change takes longer.
Routine MainMenuScript::Leave(const char* scene) {
  isLeaving_ = true;
  scrollSurface_->SetInteractive(false);
  UIManager::TransitionToScene(scene, true, true);
  co_await Seconds(kSecondsBeforeIndicator);
  scrollSurface_->SetActive(false);
  loadingIndicator_->SetActive(true);
}

}  // namespace tarnwick
