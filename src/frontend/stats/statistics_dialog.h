// The player's single-player record, one variant at a time.
#pragma once

#include "frontend/stats/statistics_cards.h"
#include "frontend/stats/statistics_game_type_selector.h"
#include "widgets/dialog.h"

namespace tarnwick {

class StatisticsDialog final : public Dialog {
 public:
  static StatisticsDialog& Open(Node& opener);

  void GameModeSelected(GameVariant variant) const { cardView_->GameModeSelected(variant); }
  void FacebookConnectTapped();
  void DismissSelected() { Close(); }

  sigc::signal<void()> DialogDone;

 private:
  void DismissAnimationDone() override { DialogDone(); }

  View Screen();
  // Signing in may have brought other statistics.
  void Refresh() const { GameModeSelected(gameTypeSelector_->Current()); }

  Handle<StatisticsCardView> cardView_;
  Handle<StatisticsGameTypeSelector> gameTypeSelector_;
};

}  // namespace tarnwick
