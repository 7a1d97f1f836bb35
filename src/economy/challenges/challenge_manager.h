// Keeps the player's one challenge: draws it from "Data/Challenges", feeds it the board's
// notifications and stores it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "economy/challenges/challenge.h"
#include "platform/engine/component.h"
#include "services/notifications/notification_manager.h"

namespace tarnwick {

class ChallengeManager : public Component {
 public:
  // In coins.
  static constexpr int kPrize = 5;
  static constexpr int kSkipCost = 3;

  static constexpr std::string_view kActiveChallengeKey = "ChallengeManager.ActiveChallenge";

  // Null while challenges are locked, and when the catalogue is empty. One that has been replaced
  // reads Expired.
  static std::shared_ptr<Challenge> ActiveChallenge();

  static bool ChallengesUnlocked();
  static void SetChallengesUnlocked(bool unlocked);
  static bool NotificationsEnabled();
  static void SetNotificationsEnabled(bool enabled);

  // Also starts the first challenge.
  static void UnlockChallenges();
  // False, with nothing paid, unless the challenge is completed. The next one waits 22 hours.
  static bool ClaimChallengePrize();
  // The caller sees to it that the player can pay.
  static void SkipActiveChallenge(bool spendCurrency);
  static void SkipLoadingChallenge(bool spendCurrency);

  static void LaunchChallenge(bool needsLoading);
  static void LoadActiveChallenge();
  static std::string ObjectToJson(const Challenge& challenge);

 protected:
  virtual void ApplyGameNotification(const GameBoard& board);
  virtual void ApplyGameStartNotification(const GameBoard& board);
  virtual void ApplyHandNotification(const GameBoard& board, const EndRoundMove& move);
  virtual void ApplyMeldNotification(const CardCollection& hand);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnDisable() override;
};

}  // namespace tarnwick
