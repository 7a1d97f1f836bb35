// Reading what the backend holds, and handing it to the owners of the local data.
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/core/contains.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/saturating.h"
#include "platform/core/text.h"
#include "services/account/play_fab_manager.h"
#include "services/account/wallet.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

// Counted from the start of a check, so a failed check also waits the full five minutes before
// CheckForUpdates tries again.
constexpr std::chrono::minutes kCheckInterval{5};
constexpr const char* kCoinsAwardKey = "COINS_AWARD";
constexpr std::string_view kUserDataFailed = "Got error getting read-only user data:";

std::string ValueOf(const Backend::UserData& data, std::string_view key) {
  const auto entry = data.find(std::string(key));
  return entry == data.end() ? std::string() : entry->second;
}

bool IsBehind(const Backend::UserData& versions, const SyncChannel& channel) {
  const Ledger ledger = BackendCache::Current();
  const auto remote = ParseInteger<std::int64_t>(ValueOf(versions, channel.versionKey));
  // A remote version that does not parse counts as behind, so the channel is read. A missing local
  // version counts as 0: remote 3 leads to a read, remote 0 does not unless the channel is stale.
  return !remote || *remote > ledger.Version(channel).value_or(0) || ledger.IsStale(channel);
}

// A record is a best, which replaces the backend's and is not added to it.
bool IsRecord(const std::string& name) {
  // The test goes by the name alone, so a new record statistic needs one of these words in its
  // name or its values will be summed.
  return Contains(name, "HighScore") || Contains(name, "BestHand");
}

// Lays unpublished changes over the backend's values, so that a read does not undo them on the
// device. With 100 on the backend, a pending 7 gives 107 for an ordinary statistic, while a
// pending record of 120 gives 120. Sums stop at the limits and do not overflow.
Backend::Amounts WithPendingStatistics(Backend::Amounts statistics) {
  for (const auto& [name, delta] : BackendCache::Current().Deltas(kStatisticsChannel)) {
    statistics[name] =
        SaturatingAdd(IsRecord(name) ? 0 : statistics[name], delta.Int().value_or(0));
  }
  return statistics;
}

// Deltas can be negative, so a balance may come out below zero here; InventoryAnswered raises it
// to 0.
Backend::Amounts WithPendingCurrencies(Backend::Amounts balances) {
  for (const auto& [code, delta] : BackendCache::Current().Deltas(kInventoryChannel)) {
    balances[code] = SaturatingAdd(balances[code], delta.Int().value_or(0));
  }
  return balances;
}

// After a change of user the pending items are all that the device knows of those unlocks.
std::vector<std::string> WithPendingItems(std::vector<std::string> items) {
  for (const std::string& item : BackendCache::Current().Items()) {
    // An unlock that the backend already lists is not added a second time.
    if (!Contains(items, item)) items.push_back(item);
  }
  return items;
}

void MarkRead(const SyncChannel& channel) { BackendCache::Current().SetStale(channel, false); }

}  // namespace

void PlayFabManager::CheckForUpdates() {
  // Does nothing unless the client is Ready, so a check never cuts into a login or a transfer.
  if (CurrentState() == State::Ready && Now() >= Shared()->nextCheck_) {
    Shared()->CheckForStatisticsUpdate();
  }
}

// Sets Loading without asking ReadyFor, so the caller has to make sure that nothing else is in
// flight.
void PlayFabManager::CheckForStatisticsUpdate() {
  currentState_ = State::Loading;
  nextCheck_ = Now() + kCheckInterval;
  Service<Backend>().GetReadOnlyData({std::string(kStatisticsVersion),
                                      std::string(kInventoryVersion), std::string(kPaidUserStatus)},
                                     InSession(&PlayFabManager::VersionsAnswered));
}

void PlayFabManager::VersionsAnswered(const Result<Backend::UserData>& data) {
  if (!data) {
    RequestFailed(kUserDataFailed, data.Error());
    return PlayFabManagerLoginError()(data.Error().message);
  }
  currentState_ = State::Ready;
  ReconcilePaidStatus(*data);
  // Two loops, so that the unanswered publications of both channels are queued before any read is.
  // The notification goes last, after the reads queued here.
  for (const SyncChannel* channel : kSyncChannels) {
    if (BackendCache::Current().Unanswered(*channel)) QueueOnce(UpdateAction(*channel));
  }
  for (const SyncChannel* channel : kSyncChannels) {
    if (IsBehind(*data, *channel)) actionQueue_.push_back(RetrieveAction(*channel));
  }
  actionQueue_.push_back(Action::NotifySynchronized);
  LaunchNextAction();
}

// Paid status only spreads: whichever side has it passes it to the other, and nothing here takes
// it away.
void PlayFabManager::ReconcilePaidStatus(const Backend::UserData& data) {
  if (ValueOf(data, kPaidUserStatus) == "true") {
    StorageManager::SetLocalFlag(kPaidUserFlag, true);
  } else if (StorageManager::LocalFlag(kPaidUserFlag)) {
    SetPaidUserFlag();
  }
}

// False means that the read has been put off, and the caller just returns: either ReadyFor queued
// it, or the unanswered publication was sent first and will put the read at the front of the
// queue. True leaves the state at Loading, so the caller must send its request.
bool PlayFabManager::ReadyToRead(const SyncChannel& channel) {
  if (!ReadyFor(RetrieveAction(channel))) return false;
  // Until it is answered, nobody can say whether the backend's values include it.
  if (BackendCache::Current().Unanswered(channel)) {
    Publish(channel, true);
    return false;
  }
  currentState_ = State::Loading;
  return true;
}

void PlayFabManager::RetrieveStatistics() {
  if (!ReadyToRead(kStatisticsChannel)) return;
  Service<Backend>().GetStatistics(InSession(&PlayFabManager::StatisticsAnswered));
}

void PlayFabManager::StatisticsAnswered(const Result<Backend::Amounts>& statistics) {
  if (!statistics) {
    return RequestFailed("Error error retrieving the player's statistics.", statistics.Error());
  }
  currentState_ = State::Ready;
  // The first merge drops the pending deltas and works out its own.
  const bool merged = StorageManager::LocalFlag(StatisticsAccessLayer::kSynchronizedFlag);
  StatisticsAccessLayer::StatisticsSynchronized(merged ? WithPendingStatistics(*statistics)
                                                       : *statistics);
  MarkRead(kStatisticsChannel);

  // Looked up only after the merge, which may have changed the pending deltas. Whatever is still
  // waiting, including changes made during the read, gets an update of its own.
  const Ledger ledger = BackendCache::Current();
  if (ledger.HasPending(kStatisticsChannel) || ledger.HasResets()) QueueOnce(Action::UpdateStats);
  LaunchNextAction();
}

void PlayFabManager::RetrieveInventory() {
  if (!ReadyToRead(kInventoryChannel)) return;
  Service<Backend>().GetInventory(InSession(&PlayFabManager::InventoryAnswered));
}

void PlayFabManager::InventoryAnswered(const Result<Backend::Inventory>& inventory) {
  if (!inventory) {
    return RequestFailed("Error error retrieving the player's inventory.", inventory.Error());
  }
  currentState_ = State::Ready;
  Service<Wallet>().UnlocksSynchronized(WithPendingItems(inventory->items));

  Backend::Amounts balances = inventory->currencies;
  // Until the wallet has been synchronised once, it is handed the backend's balances without the
  // pending deltas.
  if (StorageManager::LocalFlag(Wallet::kSynchronizedFlag))
    balances = WithPendingCurrencies(balances);
  // Adding 0 changes only a balance outside the range of int, which is brought to the nearest
  // limit. The maximum then removes negatives: 20 with a pending -25 gives -5, which becomes 0.
  for (auto& [code, balance] : balances) balance = std::max(SaturatingAdd(balance, 0), 0);
  Service<Wallet>().CurrencySynchronized(balances);
  MarkRead(kInventoryChannel);
  LaunchNextAction();
}

// Runs beside the queue: it neither sets the state nor launches a next action, and a failure is
// only logged.
void PlayFabManager::RetrievePlayerData() {
  Service<Backend>().GetUserData(InSession(&PlayFabManager::PlayerDataAnswered));
}

void PlayFabManager::PlayerDataAnswered(const Result<Backend::UserData>& data) {
  if (!data) return LogFailure(kUserDataFailed, data.Error());
  if (!data->contains(kCoinsAwardKey)) return;
  const auto coins = ParseInteger<int>(data->at(kCoinsAwardKey));
  if (!coins) return Log::Warning("The backend's {} is not a whole number", kCoinsAwardKey);
  // The player is captured now, because the reply is not tied to the session and may arrive after
  // a change of account.
  Service<Backend>().RemoveUserData(
      {kCoinsAwardKey}, On([playerId = playFabId_, coins = *coins](const Result<>& removal) {
        AwardRemoved(removal, playerId, coins);
      }));
}

// Credited only once the backend has let go of it, so never twice, and always to its own account.
void PlayFabManager::AwardRemoved(const Result<>& removal, const std::string& playerId, int coins) {
  if (!removal) return LogFailure(kUserDataFailed, removal.Error());
  // If player A's award of 50 is removed after B has signed in, the 50 coins are recorded as a
  // pending delta in A's ledger and B's wallet is untouched.
  if (BackendCache::IsOwner(playerId)) return Service<Wallet>().AddCurrency(coins, true);
  BackendCache::Of(playerId).AddDelta(kInventoryChannel, CurrencyCode::kCoins, coins);
}

}  // namespace tarnwick
