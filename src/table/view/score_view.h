// One seat's panel: who sits there, their tokens or points, and what the round brought them.
#pragma once

#include "cardgame/rules/game_configuration.h"
#include "cardgame/rules/player_info.h"
#include "platform/engine/ui/view.h"
#include "table/view/token_fan_controller.h"

namespace tarnwick {

// Takes the place of the portrait of a player who is out.
class SkullView final : public Component {
 public:
  static View Create();

  void PresentSkull(bool animated);

 private:
  Handle<Node> presentState_;
  Handle<Node> idleState_;
};

class ScoreView final : public Component {
 public:
  static View Create(Color portrait);

  void LoadPlayer(const PlayerInfo& player, GameVariant variant);
  int PlayerId() const { return playerId_; }
  void SetCurrentPlayer(bool current);

  // A negative score clears it.
  void UpdateScore(float score);
  void UpdateGameScore(int points);
  void HideGameScore() { gameScoreBox_->SetActive(false); }

  // In Banking this only notes the count, since the tokens there move from fan to fan.
  void SetTokenCount(int count, bool animated);
  const TokenFanController& TokenFan() const { return *tokenFan_; }
  // Takes it out of the fan. Null when there is none.
  TokenController* GetLastToken();
  void AddToken(TokenController& token);
  void RearrangeTokens(bool animated) { tokenFan_->RearrangeTokens(animated); }

  void SetKnockMessage() { knockView_->SetActive(true); }
  void SetMornelMessage() { mornelView_->SetActive(true); }
  void SetTokenLost(int count);
  void SetPointsGained(int points);
  void ClearMessage();

  bool DeadPlayer() const { return deadPlayer_; }
  void HideIfPlayerDone(bool animated);
  void ResetPlayerView();

  void UpdateWaitingIndicator(bool active);
  void UpdateTimer(int seconds, bool active);

 private:
  View Portrait(Color color);
  View Holdings();
  View Markers();
  void ShowSockets();
  void ShowTokens(int count);
  void UpdateTokenLabel();

  int playerId_ = 0;
  GameVariant variant_ = GameVariant::Regular;
  int tokens_ = 0;
  bool deadPlayer_ = false;

  Handle<Node> playerImage_;
  Handle<Node> currentFrame_;
  Handle<SkullView> skullImage_;
  Handle<Label> nameLabel_;
  Handle<Node> scoreImage_;
  Handle<Label> scoreLabel_;
  Handle<Node> tokenSockets_;
  Handle<Node> outCaption_;
  Handle<TokenFanController> tokenFan_;
  Handle<Label> tokenLabel_;
  Handle<Node> gameScoreBox_;
  Handle<Label> gameScoreLabel_;
  Handle<Node> knockView_;
  Handle<Node> mornelView_;
  Handle<Node> lostTokenPanel_;
  Handle<Label> lostTokenLabel_;
  Handle<Node> gainPointsPanel_;
  Handle<Label> gainPointsLabel_;
  Handle<Node> timerIndicator_;
  Handle<Node> timerSpinner_;
  Handle<Label> timerLabel_;
};

}  // namespace tarnwick
