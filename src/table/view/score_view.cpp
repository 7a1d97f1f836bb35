/*
 * Fills a seat's panel and keeps its score, tokens, markers and timer up to date. LoadPlayer sets
 * the variant and the tokens that later calls build on, so it comes first. In Banking tokens enter
 * and leave the fan; in the other variants that use them the fan stays full and ShowTokens hides
 * the surplus. HideIfPlayerDone marks a player as out, after which UpdateScore and SetTokenLost do
 * nothing until ResetPlayerView lifts the mark.
 */
#include "table/view/score_view.h"

#include <string>

#include <fmt/format.h>

#include "cardgame/rules/scoring.h"
#include "platform/engine/tween.h"
#include "widgets/palette.h"

namespace tarnwick {
namespace {

constexpr float kFrameFadeSeconds = 0.25f;

std::string ScoreText(float score) {
  if (score < 0) return "";
  // One decimal is shown when the score equals kThreeOfAKindScore exactly, so it must be that
  // constant and not a sum that comes close. Other scores are rounded to a whole number.
  return fmt::format("{:.{}f}", score, score == kThreeOfAKindScore ? 1 : 0);
}

}  // namespace

void SkullView::PresentSkull(bool animated) {
  presentState_->SetActive(animated);
  idleState_->SetActive(!animated);
  GetNode().SetActive(true);
}

void ScoreView::LoadPlayer(const PlayerInfo& player, GameVariant variant) {
  playerId_ = player.id;
  variant_ = variant;
  nameLabel_->SetText(player.name);
  tokenFan_->Clear();
  const bool isBanking = variant == GameVariant::Banking;
  const bool hasTokens = variant != GameVariant::NoElimination;
  if (hasTokens) {
    // Outside Banking the row is full whatever the player holds, since ShowTokens can hide tokens
    // but not add them.
    tokens_ = isBanking ? player.tokenCount : kStartingTokens;
    tokenFan_->AddNewTokens(tokens_);
    tokenFan_->RearrangeTokens(false);
  }
  ShowSockets();
  tokenLabel_->GetNode().SetActive(isBanking);
  UpdateTokenLabel();
}

void ScoreView::SetCurrentPlayer(bool current) {
  Tween::FadeTo(*currentFrame_, current ? 1 : 0, kFrameFadeSeconds);
  nameLabel_->SetColor(current ? Palette::kGold : Palette::kCream);
}

void ScoreView::UpdateScore(float score) {
  if (deadPlayer_) return;
  scoreImage_->SetActive(score >= 0);
  scoreLabel_->SetText(ScoreText(score));
  // Puts out the turn frame too, so a caller that wants it lit must light it after this.
  SetCurrentPlayer(false);
}

void ScoreView::UpdateGameScore(int points) {
  gameScoreBox_->SetActive(true);
  gameScoreLabel_->SetText(std::to_string(points));
}

void ScoreView::SetTokenCount(int count, bool /*animated*/) {
  if (variant_ == GameVariant::NoElimination) return ShowTokens(0);
  if (deadPlayer_) return;
  tokens_ = count;
  playerImage_->SetActive(true);
  if (variant_ != GameVariant::Banking) ShowTokens(count);
}

void ScoreView::ShowSockets() {
  tokenSockets_->SetActive(variant_ != GameVariant::NoElimination &&
                           variant_ != GameVariant::Banking);
  outCaption_->SetActive(false);
}

// Hidden tokens stay in the fan, so its Count() is unchanged: with three in the fan, a count of 1
// leaves the first in view, and -1 leaves none.
void ScoreView::ShowTokens(int count) {
  for (int i = 0; i < tokenFan_->Count(); ++i)
    tokenFan_->Tokens()[i]->GetNode().SetActive(i < count);
}

TokenController* ScoreView::GetLastToken() {
  TokenController* token = tokenFan_->RemoveLastToken();
  UpdateTokenLabel();
  return token;
}

void ScoreView::AddToken(TokenController& token) {
  tokenFan_->Add(token);
  UpdateTokenLabel();
}

void ScoreView::UpdateTokenLabel() {
  tokenLabel_->SetText(deadPlayer_ ? "" : std::to_string(tokenFan_->Count()));
}

void ScoreView::SetTokenLost(int count) {
  if (deadPlayer_) return;
  lostTokenLabel_->SetText(fmt::format("-{}", count));
  lostTokenPanel_->SetActive(true);
}

void ScoreView::SetPointsGained(int points) {
  if (points <= 0) return;
  gainPointsLabel_->SetText(fmt::format("+{}", points));
  gainPointsPanel_->SetActive(true);
}

void ScoreView::ClearMessage() {
  for (const auto& marker : {lostTokenPanel_, gainPointsPanel_, knockView_, mornelView_}) {
    marker->SetActive(false);
  }
}

void ScoreView::HideIfPlayerDone(bool animated) {
  // A player with zero tokens is not yet out; the noted count has to fall below it.
  if (tokens_ >= 0 || deadPlayer_) return;
  // Set before UpdateTokenLabel, which reads it to blank the label.
  deadPlayer_ = true;
  SetCurrentPlayer(false);
  for (const auto& part : {scoreImage_, lostTokenPanel_, gainPointsPanel_, knockView_}) {
    part->SetActive(false);
  }
  ShowTokens(0);
  UpdateTokenLabel();
  tokenSockets_->SetActive(false);
  outCaption_->SetActive(true);
  skullImage_->PresentSkull(animated);
}

// tokens_ keeps its value here, so a negative count puts the player out again at the next
// HideIfPlayerDone unless LoadPlayer or SetTokenCount has replaced it.
void ScoreView::ResetPlayerView() {
  deadPlayer_ = false;
  ClearMessage();
  playerImage_->SetActive(true);
  scoreImage_->SetActive(true);
  const bool playsForPoints = variant_ == GameVariant::NoElimination;
  gameScoreBox_->SetActive(playsForPoints);
  ShowTokens(playsForPoints ? 0 : tokenFan_->Count());
  UpdateTokenLabel();
  ShowSockets();
  skullImage_->GetNode().SetActive(false);
}

void ScoreView::UpdateWaitingIndicator(bool active) {
  timerIndicator_->SetActive(active);
  // The spinner and the number share the timer, so this method and UpdateTimer each take the
  // other's part away.
  timerSpinner_->SetActive(true);
  timerLabel_->SetText("");
}

void ScoreView::UpdateTimer(int seconds, bool active) {
  timerIndicator_->SetActive(active);
  timerSpinner_->SetActive(false);
  timerLabel_->SetText(std::to_string(seconds));
}

}  // namespace tarnwick
