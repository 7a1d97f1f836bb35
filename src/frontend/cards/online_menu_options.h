// The online screen with its stakes, and the two introductions that come before it. A choice stores
// the game's type and the bet level; whether the chips cover it is for the owner to check.
#pragma once

#include "cardgame/rules/game_configuration.h"
#include "frontend/cards/option_screen.h"

namespace tarnwick {

class OnlineMenuOptions final : public OptionScreen {
 public:
  static View Create();
  static View CreateSlotIntroduction();
  static View CreateOnlineIntroduction();

  void BackOptionSelected() const { DisplaySingleMode(); }
  void SlotMachineSelected() const { DisplaySlotMachine(); }
  void FriendOptionSelected() const;
  // At the lowest stake.
  void OnlineBetSelected() const;

  sigc::signal<void()> DisplaySingleMode;
  sigc::signal<void()> DisplaySlotMachine;
  sigc::signal<void()> OnlineGameSelected;
  // No card or button raises these.
  sigc::signal<void()> DisplayLeaderboardPrizes;
  sigc::signal<void()> DisplayTournamentResult;
  sigc::signal<void()> ConnectWithFacebook;

 private:
  CardList::Cards MenuCards() override;

  View BackButton();
  void Choose(GameType type, int betLevel) const;
};

}  // namespace tarnwick
