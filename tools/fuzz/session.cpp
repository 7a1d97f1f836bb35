/*
 * Brings up the economy and service managers in a scene of their own and takes them through a
 * player's visit. The constructor installs the doubles, lets the caller replace some, loads the
 * scene and then starts the login. Play relies on all of that, because it reaches the managers
 * through static calls. It visits the menu, plays for a challenge and shops, then comes back days
 * later and checks the balances.
 */
#include "session.h"

#include <chrono>

#include "cardgame/ai/random_player.h"
#include "economy/ads/advertising_manager.h"
#include "economy/challenges/challenge_manager.h"
#include "economy/currency/currency_manager.h"
#include "economy/economy_managers.h"
#include "economy/store/purchase_manager.h"
#include "fuzzer.h"
#include "services/account/player_keys.h"
#include "services/account/player_manager.h"
#include "services/config/review_manager.h"
#include "services/service_managers.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick::fuzz {
namespace {

constexpr int kFramesToSettle = 16;
constexpr int kAmount = 150;

// The account and the keyring hold the same password, so a login with the stored one matches the
// account.
OutsideWorld WorldWithAccount() {
  OutsideWorld world;
  world.accounts->Add(kEmail, kPassword);
  (*world.keyring)[std::string(PlayerKeys::kPassword)] = kPassword;
  return world;
}

// Most results are dropped, as the aim is to run the code on whatever is stored.
void VisitMenu() {
  SettingsAccessLayer::GetTheme();
  PlayerManager::GetPlayerCategory();
  ReviewManager::CheckForUpgradePrompt();
  ReviewManager::CheckForNewFeatures();
  ReviewManager::CheckForReview();
  // A countdown starts only when its offer or bonus is due, but the time left is asked for below
  // in either case.
  if (CurrencyManager::ShouldDisplaySpecialOffer()) CurrencyManager::StartSpecialOfferCountDown();
  if (CurrencyManager::ShouldDisplayDailyBonus()) CurrencyManager::StartDailyBonusCountDown();
  CurrencyManager::TimeLeftForSpecialOffer();
  CurrencyManager::TimeLeftForDailyBonus();
  for (const auto& event : StorageManager::PendingGameEvents()) event->ToDictionary();
  for (const auto& event : StorageManager::PendingInventoryEvents()) event->ToDictionary();
}

// An online game, which is quick because it is never saved.
void PlayARound() {
  GameConfiguration configuration(GameType::Friendly);
  configuration.SetPlayerCount(kOnlinePlayerCount);
  GameBoard board(configuration);
  while (const MovePtr move = SimulatedMove(board)) board.ApplyMove(move);
  // The loop above ends when SimulatedMove returns null. The forfeit and the record of experience
  // then follow on the same board.
  board.ForfeitForPlayer(1, true);
  board.RecordExperience();
}

// Unlocking comes first, so that a challenge is active when the round is played and its progress
// is read afterwards.
void PursueChallenge() {
  ChallengeManager::UnlockChallenges();
  PlayARound();
  const auto challenge = ChallengeManager::ActiveChallenge();
  challenge->Progress();
  challenge->TimeLeftForChallengeProgress();
  ChallengeManager::ClaimChallengePrize();
}

// Adds coins and chips before anything is spent. No joker is added here, so spending one also
// tries a balance that may be empty.
void Shop() {
  CurrencyManager::AddCurrency(kAmount, false);
  CurrencyManager::AddChips(kAmount, false);
  CurrencyManager::SpendJokers(1, false);
  CurrencyManager::UnlockPurchase(UnlockType::Banking, true);
  // There may be no current offer, and then nothing is bought.
  if (const auto* offer = CurrencyManager::GetCurrentSpecialOffer()) {
    PurchaseManager::PurchaseItem(offer->id, {});
  }
  AdvertisingManager::ShowIncentivizedVideo({});
}

}  // namespace

Headless::Device NewDevice() {
  // Made on the first call and shared by every device after it.
  static const auto kResources = std::make_shared<TestResources>();
  return {.resources = kResources};
}

Session::Session(const Device& device, const std::function<void()>& connect) : Headless(device) {
  OutsideDoubles::Install(WorldWithAccount());
  // Must come after the doubles, which would otherwise replace what it provides, and before the
  // scene adds the managers.
  if (connect) connect();
  GetEngine().AddScene("First", [](Node& scene) {
    AddEconomyManagers(scene);
    AddServiceManagers(scene);
  });
  GetEngine().LoadScene("First");
  Frame();
  PlayerManager::Initialize();
  Settle();
}

void Session::Settle() {
  for (int frame = 0; frame < kFramesToSettle; ++frame) Frame();
}

void Session::Play() {
  VisitMenu();
  PursueChallenge();
  Shop();
  Settle();
  // Makes the countdowns from the first visit three days older, so the second visit sees them from
  // the other side.
  SkipTime(std::chrono::days(3));
  VisitMenu();
  Require(CurrencyManager::CurrentBalance() >= 0 && CurrencyManager::CurrentChipsBalance() >= 0 &&
              CurrencyManager::CurrentJokerBalance() >= 0,
          "A balance is negative");
}

}  // namespace tarnwick::fuzz
