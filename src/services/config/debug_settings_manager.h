// The switches of the debug panel. A shipped build acts on none of them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.h"

namespace tarnwick {

class DebugSettingsManager final : public Component {
 public:
  void ResetGameProgress() {}
  void DisplayNewFeatures() {}
  void UpdateCurrencyBalances() {}
  void DisplayUpdatePrompt() {}
  void ResetChallenge() {}
  void TestSpecialOffer() {}

  bool resetGameProgress = false;
  bool clearSavedGame = false;
  bool displayUpdatePrompt = false;
  bool displayNewFeatures = false;
  bool displayGameAds = true;
  bool displayTrackingNotice = false;
  std::string currentSpecialOffer;
  bool updateCurrency = false;
  std::int64_t coinsBalance = 0;
  std::int64_t jokerBalance = 0;
  bool isJokerUnlocked = false;
  bool resetChallenge = false;
  int nextChallengeIndex = -1;
};

}  // namespace tarnwick
