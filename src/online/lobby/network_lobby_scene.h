// The online lobby: the player chooses a variant, is matched with a stranger, a friend or the
// computer, pays the stake and goes to the table.
#pragma once

#include <optional>
#include <string>

#include "economy/store/store_manager.h"
#include "online/lobby/lobby_panels.h"
#include "online/lobby/online_game_variant_options.h"
#include "online/lobby/search_timer.h"

namespace tarnwick {

class NetworkLobbyScene final : public Component {
 public:
  enum class LobbyState { GameList, Searching, Creating, Joining, Match, Name };

  static constexpr const char* kDisplayedTutorialFlag = "NetworkLobby.DisplayedFTUE";
  static constexpr const char* kDisplayedInfoFlag = "NetworkLobby.DisplayedOnlineInfo";

  static void Build(Node& scene);

  void MenuButtonTapped();
  void BackButtonTapped();
  void CancelMatchTapped();
  void ComputerButtonTapped();
  void LayoutUpdated(bool animated);

 private:
  void OnStart() override;
  void OnFixedUpdate() override;
  bool OnKey(Key key) override;

  // What is on the screen.
  void BuildScreen();
  void ClearScreen(LobbyState state, bool showsBackButton);
  void ShowGameList() { StartRoutine(LoadGameList()); }
  Routine LoadGameList();
  Routine LoadTutorial();
  void ShowInfoPopup();
  void ShowProfile();
  void ShowStore(StorePageType page);
  void ShowUnlockStore(GameVariant variant);
  Routine ShowSpecialOffer();
  void ReturnToMainMenu();

  // Finding a match.
  void SearchForMatch(GameVariant variant);
  void AskForName(std::optional<GameVariant> toCreate);
  void NameSubmitted(const std::string& name);
  void CreateFriendlyMatch(const std::string& name);
  void JoinFriendlyMatch(const std::string& name);
  void RelaunchLastMatch();
  void LeaveGame();
  // Otherwise the chip store opens over the game list.
  bool CoversStake();

  // The session's callbacks.
  void Subscribe();
  void ConnectionLost();
  // The search has ended, and only the player's choice may bring the computer now.
  void ShowSearchFailure(const std::string& status);
  void MatchStopped();
  void MatchJoinFailed();
  void MatchCreationFailed(const std::string& message);
  void MatchJoinVariant(const std::string& name);
  void MatchCreated();
  void MatchJoined();
  void MatchReady();

  Handle<Node> scrollSurface_;
  Handle<Node> backButton_;
  Handle<MatchPanel> gamePanel_;
  Handle<MatchNamePanel> friendsPanel_;
  Handle<OnlineGameVariantOptions> currentMenu_;

  LobbyState currentState_ = LobbyState::GameList;
  std::optional<SearchTimer> timer_;
  bool isVariant_ = false;
  bool infoPopupActive_ = false;
  bool creatingFriendGame_ = false;
  bool joiningFriendGame_ = false;
  // The connection that ends next was given up on purpose.
  bool hasLeft_ = false;
  // The stake is paid, or the main menu is on its way: nothing more may happen here.
  bool isDone_ = false;
};

}  // namespace tarnwick
