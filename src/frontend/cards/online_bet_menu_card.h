// The small card of one stake for a match against a stranger.
#pragma once

#include "widgets/main_menu_card.h"

namespace tarnwick {

class OnlineBetMenuCard final : public MainMenuCard {
 public:
  static constexpr int kLevelCount = 5;

  static View Create(int level);

  int BetLevel() const { return betLevel_; }
  void SetBetLevel(int level);
  void DisableCard() const { GetNode().Get<Button>()->SetInteractable(false); }

 private:
  int betLevel_ = 0;
  Handle<Image> chipImage_;
  Handle<Label> nameLabel_;
  Handle<Label> betLabel_;
  Handle<Label> winLabel_;
};

}  // namespace tarnwick
