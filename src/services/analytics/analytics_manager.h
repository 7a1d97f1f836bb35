// Turns what the player does into analytics events, and reports installs and products for
// attribution. A failure of either service is logged and goes no further.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cardgame/rules/game_configuration.h"
#include "platform/engine/component.h"
#include "services/analytics/granted_product.h"
#include "services/storage/unlock_type.h"

namespace tarnwick {

class GameBoard;

// Marks a type as being of interest to analytics, and has no effect.
struct ExposedToAnalyticsAttribute {};

class AnalyticsManager final : public Component {
 public:
  // The local values that hold the first three products granted.
  static constexpr std::array<std::string_view, 3> kPurchaseKeys = {
      "AnalyticsManager.Purchase.1", "AnalyticsManager.Purchase.2", "AnalyticsManager.Purchase.3"};

  // A build below this version is asked to update.
  static int MinimumVersion();
  static void SetMinimumVersion(int version);
  // This build may not play online.
  static bool InvalidVersion();
  static void SetInvalidVersion(bool invalid);

  // The first call on a device only notes the date; the next starts data collection.
  static void InitializeAnalytics();

  // Games and progress.
  static void LogMainMenuVisit();
  static void LogCreatedGame(const GameConfiguration& configuration);
  static void LogGameOver(const GameBoard& board, bool didShare, bool sharedScore);
  static void LogLevelAchieved(int level);
  static void LogReviewRequest(std::string_view trigger, bool accepted);
  static void LogCompletedRegistration(std::string_view service);
  static void LogGoogleUser();
  static void LogAmazonUser();
  static void LogSamsungUser();

  // The first-time experience.
  static void LogFTUEReachedWelcome();
  static void LogFTUECompletedWelcome(bool success);
  static void LogFTUEReachedMainMenu();
  static void LogFTUEStartedTutorialGame();
  static void LogFTUEFirstTurnComplete();
  static void LogFTUEFirstRoundComplete();
  static void LogFTUEGameComplete(const GameBoard& board);
  static void LogFTUECompletedTutorial();

  // The economy.
  static void LogPurchase(const GrantedProduct& product, std::string_view source,
                          std::string_view trigger);
  static void LogStoreCoinsEvent(bool purchased, int amount);
  static void LogStorePowerUpEvent(bool purchased, int amount);
  static void LogSpecialOfferPresented(std::string_view productId);
  static void LogSpecialOfferPurchased(std::string_view productId, int minutesLeft);
  static void LogSpecialOfferExpired(std::string_view productId);
  static void LogSpentCredits(std::string_view sku, std::int64_t amount,
                              std::string_view category = {});
  static void LogContentUnlocked(UnlockType unlock);
  static void LogThemeUnlocked(std::string_view themeId);
  static void LogJokerEvents(bool used, bool storeDisplayed);
  static void LogThemeStoreEvent(bool selected, bool purchased, std::string_view theme);
  static void LogThemeSelected(std::string_view theme);
  static void LogChallengeStarted(std::string_view challengeName);
  static void LogChallengeExpired(std::string_view challengeName);
  static void LogChallengeCompleted(std::string_view challengeName);
  static void LogChallengeClaimed(std::string_view challengeName);

  // Advertising. An empty provider is reported as "None".
  static void LogInterstitialEvent(std::string_view provider, bool played);
  static void LogRewardedEvent(std::string_view provider, bool played);
  static void LogAdView(std::string_view adType);

  // Online play.
  static void LogReachedOnlineOptions();
  static void LogReachedOnlineLobby(int betLevel);
  static void LogOnlineGameCreated(bool isFriendly, GameVariant variant);
  static void LogOnlineGameCancelled(bool isFriendly);
  static void LogOnlineGameJoined(bool isFriendly);
  static void LogOnlineGameStarted(GameVariant variant);
  static void LogOnlineGameCompleted();
  // With the name of the OutcomeType.
  static void LogOnlineConnectionLost(std::string_view outcome);
  static void LogOnlineJoinRoomFailed(std::int16_t returnCode);

 private:
  static void InitializeAttribution();
  static void AttributePurchase(const GrantedProduct& product, bool isOffer);

  void OnCreate() override;
  void OnStart() override { InitializeAttribution(); }
};

}  // namespace tarnwick
