// The hub of the game. It shows one option screen at a time, opens dialogs over it, and leaves for
// a table or the online lobby.
#pragma once

#include <string_view>

#include "cardgame/rules/game_configuration.h"
#include "economy/badge/player_info_node.h"
#include "economy/store/store_manager.h"
#include "frontend/cards/game_type_options.h"
#include "frontend/cards/online_menu_options.h"

namespace tarnwick {

class PlayerProfileAlert;

class MainMenuScript final : public Component {
 public:
  // Local flags: the online introduction has been passed, and the welcome has been skipped.
  static constexpr std::string_view kDisplayedOnlineIntroFlag = "MainMenu.DisplayedFTUE";
  static constexpr std::string_view kSkippedWelcomeFlag = "MainMenu.DisplayedMainFTUE";

  static void Build(Node& scene);

  void GameTypeSelected(GameType type);
  void GameModeSelected(GameVariant variant);
  // The lobby, or the chip store when the chips do not cover the stake.
  void OnlineGameSelected();
  void LoadGameScene(GameVariant variant, bool resume);
  void LoadOnlineLobby();

  void MenuButtonSelected();
  void ThemesSelected() { OpenStore(StorePageType::Themes); }
  void ChallengeSelected();
  void ConnectWithFacebook();
  void SkipTutorial();
  void StatisticsSynchronized();
  void UpdateChallenges();

 private:
  void OnCreate() override { UpdateChallenges(); }
  void OnStart() override;
  bool OnKey(Key key) override;

  View Layout();

  // The screens.
  template <class Screen>
  Screen& Show(View view);
  void ShowFirstScreen(GameType entryType);
  void ShowWelcome();
  void ShowSinglePlayerOptions();
  void ShowOnlineScreen();
  OnlineMenuOptions& ShowOnline(View view);

  // Leaving.
  void StartTutorial();
  void StartGame();
  void StartNewGame();
  void ResumeSavedGame();
  Routine Leave(const char* scene);

  // The dialogs.
  Routine ShowEntryPrompt();
  PlayerProfileAlert& OpenProfile();
  void ConnectionDialogDone();
  void OpenStore(StorePageType page);
  void OpenUnlockStore(UnlockType unlock);
  void SpecialOfferSelected() { StartRoutine(OpenSpecialOffer()); }
  Routine OpenSpecialOffer();
  void SlotMachineSelected() { StartRoutine(OpenDailyBonus()); }
  Routine OpenDailyBonus();
  void DailyBonusDone();

  // While the slot machine is being introduced.
  bool isFirstTime_ = false;
  bool isLeaving_ = false;
  sigc::connection experienceUpdated_;

  Handle<OptionScreen> currentMenu_;
  Handle<GameTypeOptions> welcome_;
  Handle<Node> scrollSurface_;
  Handle<PlayerInfoNode> playerInfo_;
  Handle<Node> challengeButton_;
  Handle<Node> loadingIndicator_;
};

}  // namespace tarnwick
