// The joker button, and the two ways in which a player first meets jokers.
#include "economy/currency/currency_manager.h"
#include "economy/store/store_manager.h"
#include "services/analytics/analytics_manager.h"
#include "table/dialogs/table_alerts.h"
#include "table/scene/game_scene_script.h"

namespace tarnwick {
namespace {

constexpr int kIntroductionJokers = 2;

// Both introductions end here: the online one when its alert is done, the other when a joker is
// chosen in its dialog.
void UnlockJokers() {
  CurrencyManager::SetJokerUnlocked(true);
  CurrencyManager::AddJokers(kIntroductionJokers, true);
}

}  // namespace

// Spends nothing: it opens the confirmation, or the store if no joker is left. IsLocalTurn() must
// come first, since it is what rules out a null board_.
void GameSceneScript::JokerButtonTapped() {
  if (!IsLocalTurn() || !AllowsLocalMove(*board_->CreateJokerMove())) return;
  if (CurrencyManager::HasJokersAvailable()) return jokerConfirmation_->SetActive(true);
  AnalyticsManager::LogJokerEvents(false, true);
  StoreManager::Open(GetNode(), StorePageType::Jokers);
}

// Checks everything again, because the tap that opened the confirmation proved it only for that
// moment. The joker is spent only once the board allows the move.
void GameSceneScript::ConfirmJokerTapped() {
  jokerConfirmation_->SetActive(false);
  if (!IsLocalTurn() || !CurrencyManager::HasJokersAvailable()) return;
  const MovePtr joker = board_->CreateJokerMove();
  if (!AllowsLocalMove(*joker)) return;
  CurrencyManager::SpendJokers(1, true);
  if (opponent_.IsConnected()) board_->SetUsedOnlineJoker(true);
  MakeMove(this, joker);
  AnalyticsManager::LogJokerEvents(true, false);
}

void GameSceneScript::CancelJokerTapped() {
  AnalyticsManager::LogJokerEvents(false, false);
  jokerConfirmation_->SetActive(false);
}

void GameSceneScript::CloseJokerControls() {
  jokerButton_->SetInteractable(false);
  jokerConfirmation_->SetActive(false);
}

void GameSceneScript::DisplayJokerIntro() {
  JokerIntroAlert::Open(GetNode()).AlertDone.connect(On([this] {
    UnlockJokers();
    ShowJokerButton();
  }));
}

// Its scripted deal has neither a widow nor table hands.
bool GameSceneScript::IsPowerupIntroDue() const {
  // Asked before a deal and again when the local pick stage opens. Both answers must agree, since
  // the first chooses the scripted deal and the second opens the dialog that goes with it.
  const GameVariant variant = board_->Variant();
  return variant != GameVariant::Banking && variant != GameVariant::Switch &&
         !board_->Configuration().IsOnlineOrFriendly() &&
         CurrencyManager::ShouldPresentJokerTutorial();
}

Routine GameSceneScript::DisplayPowerupIntro() {
  co_await NextFrame();
  // The game may have ended during the frame just waited.
  if (gameOver_) co_return;
  auto& dialog = PowerupIntroDialog::Open(GetNode());
  dialog.PowerupSelected.connect(On(&GameSceneScript::PowerupSelected));
  dialog.AlertDone.connect(On(&GameSceneScript::ShowJokerButton));
}

void GameSceneScript::PowerupSelected() {
  if (!IsLocalTurn()) return;
  UnlockJokers();
  const MovePtr joker = board_->CreateJokerMove();
  // Skips MakeMove, as the introduction is never due in an online game and there is nobody to send
  // to.
  if (AllowsLocalMove(*joker)) return ApplyAndPresent(joker);
  // OpenLocalTurn opened the dialog instead of the pick stage, so without this the player could
  // not draw.
  gameView_->EnablePickStage();
}

}  // namespace tarnwick
