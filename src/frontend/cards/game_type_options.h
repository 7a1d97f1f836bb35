// The single-player screen with a card for each variant, and the welcome that a newcomer sees in
// its place.
#pragma once

#include "cardgame/rules/game_configuration.h"
#include "frontend/cards/option_screen.h"
#include "services/storage/unlock_type.h"

namespace tarnwick {

// The menu and the welcome share this class and its signals, so a listener can be connected in the
// same way to either.
class GameTypeOptions final : public OptionScreen {
 public:
  static View Create();
  static View CreateWelcome();

  // Raises GameModeSelected directly and never ResumeGame, and unlike GameModeTapped it leaves the
  // buttons enabled.
  void RegularModeTapped() const { GameModeSelected(GameVariant::Regular); }
  void OnlineModeTapped() const { DisplayOnlineMode(); }
  void SkipTutorialTapped() const { SkipTutorial(); }
  void FacebookButtonTapped() const;
  static void PrivacyButtonTapped();
  static void TermsOfServiceButtonTapped();
  void GameTypeStoreTapped(GameVariant variant) const;
  // Of the welcome.
  void EnableFacebookButton() const { facebookButton_->SetInteractable(true); }

  sigc::signal<void()> ResumeGame;
  // Raised for a variant that is to be started afresh; a saved game goes through ResumeGame
  // instead.
  sigc::signal<void(GameVariant)> GameModeSelected;
  sigc::signal<void(UnlockType)> DisplayGameTypeStore;
  sigc::signal<void()> ConnectWithFacebook;
  sigc::signal<void()> SkipTutorial;
  sigc::signal<void()> DisplayOnlineMode;

 private:
  void OnStart() override;
  CardList::Cards MenuCards() override;

  View WelcomeButtons();
  void AddVariant(CardList::Cards& cards, GameVariant variant);
  void GameModeTapped(GameVariant variant, bool isResume) const;

  // Empty unless the screen was made by CreateWelcome, so the two methods that use it must not be
  // called on the menu.
  Handle<Button> facebookButton_;
};

}  // namespace tarnwick
