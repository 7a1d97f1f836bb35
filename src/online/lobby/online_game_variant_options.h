// The lobby's choice of what to play: a list of cards or, the first time, a short introduction.
#pragma once

#include <sigc++/sigc++.h>

#include "frontend/cards/option_screen.h"

namespace tarnwick {

class OnlineGameVariantOptions final : public OptionScreen {
 public:
  // Empty until LoadMenuCards.
  static OnlineGameVariantOptions& OpenList(Node& parent);
  static OnlineGameVariantOptions& OpenIntroduction(Node& parent);

  // The variants of a random match for Online, and otherwise the ways to meet a friend.
  void LoadMenuCards(GameType type);

  void GameVariantTapped(GameVariant variant);
  void BackButtonTapped();
  void RegularSelected() { Choose(GameVariant::Regular); }
  void SkipTutorialTapped() { SkipTutorial(); }

  sigc::signal<void(GameVariant)> GameVariantSelected;
  sigc::signal<void(GameVariant)> DisplayStore;
  sigc::signal<void()> JoinSelected;
  sigc::signal<void()> LastMatchSelected;
  sigc::signal<void()> CancelSelected;
  sigc::signal<void()> SkipTutorial;

 private:
  static OnlineGameVariantOptions& Open(Node& parent);

  void OnStart() override;
  void OnDisable() override;

  CardList::Cards MenuCards() override;
  CardList::Cards RandomMatchCards();
  CardList::Cards FriendlyCards();
  View Choosing(GameVariant variant, View card);
  void Choose(GameVariant variant);

  GameType menuType_ = GameType::Online;
};

}  // namespace tarnwick
