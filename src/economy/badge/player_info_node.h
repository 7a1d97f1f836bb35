// The player's badge: name, picture and level and, in the top bar, the balances and the running
// special offer.
//
//   screen.Add(PlayerInfoNode::TopBar().As(playerInfo_));
//   playerInfo_->PlayerInfoSelected.connect(On(&Menu::OpenProfile));
#pragma once

#include <string>

#include <sigc++/sigc++.h>

#include "platform/engine/ui/view.h"
#include "widgets/elements.h"

namespace tarnwick {

struct PlayerInfoOptions {
  // For the changes that the player manager announces.
  bool animatedUpdates = false;
  // Otherwise the holder calls UpdatePlayerInfo.
  bool applyUpdatesAutomatically = true;
};

class PlayerInfoNode final : public Component {
 public:
  static constexpr float kTopBarHeight = 168;

  // Pinned along the top of a parent that fills the screen. It leaves 160 units free at the left
  // for a round button, and 600 in the middle for a logo or a title.
  static View TopBar(PlayerInfoOptions options = {});
  // The player alone, 680 x 144, for a dialog. It takes no taps.
  static View Pill(PlayerInfoOptions options = {});

  explicit PlayerInfoNode(PlayerInfoOptions options) : options_(options) {}

  bool AnimatedUpdates() const { return options_.animatedUpdates; }
  void UpdatePlayerInfo(bool animated);
  void UpdateCurrency();
  // Of the button under the name and picture.
  void SetInteractable(bool interactable);

  void PlayerInfoTapped() const { PlayerInfoSelected(); }
  void CurrencyButtonTapped() const { PlayerInfoStoreSelected(); }
  void ChipsButtonTapped() const { PlayerInfoChipsStoreSelected(); }

  sigc::signal<void()> PlayerInfoSelected;
  // In the middle of the animation, when the bar is full.
  sigc::signal<void()> PlayerInfoLevelUp;
  sigc::signal<void()> PlayerInfoStoreSelected;
  sigc::signal<void()> PlayerInfoChipsStoreSelected;

 private:
  struct PillMetrics;

  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnDisable() override { animating_ = false; }

  View PlayerPill(const PillMetrics& metrics);
  View OfferTag();

  void OnPlayerInfoUpdated() { UpdatePlayerInfo(options_.animatedUpdates); }
  void SpecialOfferStarted() { UpdateOfferTag(); }
  void UpdateOfferTag();
  void RestoreAccount(bool animated);
  void ShowPlayer(std::string name);
  void UpdateProgress(bool animated);
  bool IsBehind() const;
  void ShowLevel(int level);
  Routine CatchUp();
  Routine AnimateToFill(float fill);
  Routine AnimateLevelUp();

  PlayerInfoOptions options_;
  int currentLevel_ = -1;
  float currentFill_ = 0;
  RoutineId animation_ = RoutineId::None;
  bool animating_ = false;

  Handle<Button> playerButton_;
  Handle<Image> playerImage_;
  Handle<Image> overlayImage_;
  Handle<Label> nameLabel_;
  Handle<Label> levelLabel_;
  Handle<ProgressBar> fillBar_;
  Handle<Node> currencyElement_;
  Handle<Label> currencyLabel_;
  Handle<Label> chipsLabel_;
  Handle<Node> specialOfferTag_;
  Handle<Label> specialOfferExpiry_;
};

}  // namespace tarnwick
