// Decides when to ask the player to rate, follow or update, and opens the outside pages.
#pragma once

#include <string_view>

namespace tarnwick {

class ReviewManager {
 public:
  static constexpr std::string_view LatestReviewVersion = "ReviewManager.LatestReviewVersion";
  static constexpr std::string_view ReviewCheckCount = "ReviewManager.ReviewCheckCount";
  static constexpr std::string_view InstagramFollowCheck = "ReviewManager.InstagramFollow";
  static constexpr std::string_view UpgradeCheckCount = "ReviewManager.UpgradeCheckCount";
  static constexpr std::string_view UpgradeCheckVersion = "ReviewManager.UpgradeCheckVersion";
  static constexpr std::string_view NewFeaturesVersion = "ReviewManager.NewFeaturesVersion";

  static constexpr std::string_view InitialReviewCount = "2";
  static constexpr std::string_view LaterReviewCount = "5";
  static constexpr std::string_view ReviewTrigger = "Won 2 Games";

  // Counts a won game.
  static bool CheckForReview();
  // The player's two answers: later, and now.
  static void ResetReviewCheck();
  static void LaunchReviewLink();

  // Each counts a visit to the main menu.
  static bool CheckForUpgradePrompt();
  static bool CheckForNewFeatures();

  static bool CheckForInstagramFollow();
  static void LaunchInstagramPageLink();
  static void DeclineInstagramPage();

  static void LaunchAppLink();
  static void LaunchContactPage();
  static void LaunchPrivacyPolicyLink();
  static void LaunchTermsOfServiceLink();
};

}  // namespace tarnwick
