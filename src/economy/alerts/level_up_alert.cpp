/*
 * Opens a one-button dialog for a new level and lays a store confirmation for the coins over it.
 * Open builds the view and binds the two labels, which stay empty until OnStart reads the level
 * and its reward from PlayerManager. Celebrate runs when the confirmation signals that it is done.
 */
#include "economy/alerts/level_up_alert.h"

#include <string>

#include "economy/store/store_confirmation_alert.h"
#include "services/account/player_manager.h"
#include "services/audio/sound_manager.h"
#include "widgets/effects.h"

namespace tarnwick {

LevelUpAlert& LevelUpAlert::Open(Node& opener) {
  auto& alert = Dialog::Create<LevelUpAlert>(opener, {.title = "Level up!"});
  const Action close = alert.On(&LevelUpAlert::ContinueSelected);
  alert.SetBackAction(WithTapSound(close));
  // The halo is wider than the group that holds it, 500 against 340, so its glow reaches past the
  // medal without taking more room in the column.
  View medal = Group(Halo(500), Picture("Currency/Experience").Size(320),
                     Text("", Type::kTitle.Sized(104).Colored(Palette::kInk))
                         .Width(140)
                         .At(0, -10)
                         .As(alert.levelLabel_))
                   .Size(340);
  alert.Fill(Column(std::move(medal), Amount("Currency/Coin", "", "Coins").As(alert.coinLabel_),
                    PrimaryButton("Continue", close))
                 .Gap(36));
  return alert;
}

void LevelUpAlert::ShareSelected() { SoundManager::PlaySound(Sounds::ButtonTap); }

void LevelUpAlert::OnStart() {
  SoundManager::PlaySound(Sounds::LevelUp);
  const int level = PlayerManager::GetCurrentLevel();
  const int coins = PlayerManager::GetCoinsForLevel(level);
  levelLabel_->SetText(std::to_string(level));
  coinLabel_->SetText("+" + std::to_string(coins));
  auto& confirmation = StoreConfirmationAlert::Open(GetNode());
  confirmation.LoadCoinReward(coins);
  // The confirmation covers the new level until then.
  confirmation.AlertDone.connect(On(&LevelUpAlert::Celebrate));
}

}  // namespace tarnwick
