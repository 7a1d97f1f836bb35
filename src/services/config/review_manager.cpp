/*
 * Decides when to ask for a review, suggest an upgrade or show new features, and opens the related
 * links. The decisions rest on counts and version marks in local storage, so they carry over
 * between runs. Several checks change that storage as they answer, so each should be called once
 * per occasion and its answer kept.
 */
#include "services/config/review_manager.h"

#include <string>

#include <fmt/format.h>

#include "platform/core/contains.h"
#include "platform/engine/engine.h"
#include "services/account/play_fab_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/build/build_settings.h"
#include "services/build/system_info.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

constexpr std::string_view kVisitsBetweenUpgradePrompts = "5";

void Open(const std::string& url) { GetEngine().GetHost().OpenLink(url); }

std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char letter : text) {
    if (Contains(kUnreserved, letter)) {
      encoded += letter;
    } else {
      // Works byte by byte, so a character of several bytes gives several escapes. The cast keeps
      // bytes above 7F from being formatted as negative numbers. "4.0.5 (40005070)" becomes
      // "4.0.5%20%2840005070%29".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return encoded;
}

// Takes one off the stored count. False, with nothing stored, when that would leave none.
bool CountDown(std::string_view key) {
  // A missing or unreadable count is taken as 0 and so has already run out.
  const int count = StorageManager::LocalValue(key).Int().value_or(0);
  if (count <= 1) return false;
  StorageManager::SetLocalValue(key, std::to_string(count - 1));
  return true;
}

bool HoldsThisVersion(std::string_view key) {
  return StorageManager::LocalValue(key).Int() == CurrentBundleVersion::versionCode;
}

void StoreThisVersion(std::string_view key) {
  StorageManager::SetLocalValue(key, std::to_string(CurrentBundleVersion::versionCode));
}

}  // namespace

bool ReviewManager::CheckForReview() {
  if (StorageManager::LocalValue(LatestReviewVersion).Text() == CurrentBundleVersion::version) {
    return false;
  }
  // At 1 the count is left alone, so the answer stays true on later checks until ResetReviewCheck
  // or LaunchReviewLink stores a new count. The very first check only sets the count.
  if (StorageManager::LocalValue(ReviewCheckCount).Int()) return !CountDown(ReviewCheckCount);
  StorageManager::SetLocalValue(ReviewCheckCount, InitialReviewCount);
  return false;
}

void ReviewManager::ResetReviewCheck() {
  StorageManager::SetLocalValue(ReviewCheckCount, LaterReviewCount);
}

void ReviewManager::LaunchReviewLink() {
  // Silences CheckForReview until the version text changes; the reset count then applies to the
  // next version.
  StorageManager::SetLocalValue(LatestReviewVersion, CurrentBundleVersion::version);
  ResetReviewCheck();
  LaunchAppLink();
}

bool ReviewManager::CheckForUpgradePrompt() {
  if (CurrentBundleVersion::versionCode >= AnalyticsManager::MinimumVersion()) return false;
  // The version is tested first, so a newly installed build that is still too old prompts at once
  // without using up a count. After a prompt stores 5, four checks count down to 1 and the fifth
  // prompts again.
  if (HoldsThisVersion(UpgradeCheckVersion) && CountDown(UpgradeCheckCount)) return false;
  StorageManager::SetLocalValue(UpgradeCheckCount, kVisitsBetweenUpgradePrompts);
  StoreThisVersion(UpgradeCheckVersion);
  return true;
}

bool ReviewManager::CheckForNewFeatures() {
  if (HoldsThisVersion(NewFeaturesVersion)) return false;
  // Must be worked out before the version is stored, which would make HasValue true. A first
  // session with no mark is a new installation: it gets false, but its version is stored all the
  // same.
  const bool isUpdate = StorageManager::LocalValue(NewFeaturesVersion).HasValue() ||
                        !GameAccessLayer::IsFirstSession();
  StoreThisVersion(NewFeaturesVersion);
  return isUpdate;
}

bool ReviewManager::CheckForInstagramFollow() {
  return !StorageManager::LocalFlag(InstagramFollowCheck);
}

void ReviewManager::LaunchInstagramPageLink() {
  Open(BuildSettings::Get().socialPage);
  StorageManager::SetLocalFlag(InstagramFollowCheck, true);
}

void ReviewManager::DeclineInstagramPage() {
  StorageManager::SetLocalFlag(InstagramFollowCheck, true);
}

void ReviewManager::LaunchAppLink() { Open(BuildSettings::Get().storePage); }

void ReviewManager::LaunchContactPage() {
  const std::string& page = BuildSettings::Get().supportPage;
  // A page address that already has a query is extended with "&"; a second "?" would not begin new
  // parameters.
  const char separator = Contains(page, '?') ? '&' : '?';
  Open(fmt::format("{}{}playfabId={}&version={}", page, separator,
                   PercentEncoded(PlayFabManager::PlayFabIdentifier()),
                   PercentEncoded(CurrentBundleVersion::version)));
}

void ReviewManager::LaunchPrivacyPolicyLink() { Open(BuildSettings::Get().privacyPolicy); }

void ReviewManager::LaunchTermsOfServiceLink() { Open(BuildSettings::Get().termsOfService); }

}  // namespace tarnwick
