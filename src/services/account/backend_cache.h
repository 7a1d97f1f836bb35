// What the device has yet to tell a backend account, and how far it has followed that account.
// These are views of a document in the app state; whoever changes one saves it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/storage/document.h"

namespace tarnwick {

// The two kinds of progress. Each has its own version and is published by its own cloud function.
struct SyncChannel {
  std::string_view function;
  std::string_view versionKey;
  std::string_view deltasKey;
  std::string_view publicationKey;
  std::string_view staleKey;
  bool hasItems;

  bool operator==(const SyncChannel&) const = default;
};

inline constexpr SyncChannel kStatisticsChannel{.function = "updatePlayerStatistics",
                                                .versionKey = "Statistics.Version",
                                                .deltasKey = "Statistics",
                                                .publicationKey = "Statistics.Publication",
                                                .staleKey = "Statistics.Stale",
                                                .hasItems = false};
inline constexpr SyncChannel kInventoryChannel{.function = "updatePlayerItems",
                                               .versionKey = "Inventory.Version",
                                               .deltasKey = "Currencies",
                                               .publicationKey = "Inventory.Publication",
                                               .staleKey = "Inventory.Stale",
                                               .hasItems = true};
inline constexpr std::array kSyncChannels{&kStatisticsChannel, &kInventoryChannel};

// Pending data on its way to the backend. It stays pending until the backend has confirmed it.
struct Publication {
  std::string id;
  Document deltas;
  std::vector<std::string> items;
};

// One account's pending data and versions.
class Ledger {
 public:
  explicit Ledger(Document& document) : document_(&document) {}

  const Document& Deltas(const SyncChannel& channel) const;
  void AddDelta(const SyncChannel& channel, std::string_view name, std::int64_t delta);
  void ClearDeltas(const SyncChannel& channel);
  std::vector<std::string> Items() const;
  // False when it is pending already.
  bool AddItem(const std::string& item);
  bool HasPending(const SyncChannel& channel) const;

  bool HasResets() const;
  const Document& Resets() const;
  void AddReset(std::string_view name, int value);
  void ClearResets();

  // The one that has been sent and not answered.
  std::optional<Publication> Unanswered(const SyncChannel& channel) const;
  // Stores everything pending under a new identifier.
  Publication BeginPublication(const SyncChannel& channel);
  void AbandonPublication(const SyncChannel& channel);
  // Takes what was published off the pending data, once. The channel becomes stale unless the
  // backend's new version is the next one.
  void Settle(const SyncChannel& channel, const std::string& publicationId,
              std::optional<std::int64_t> newVersion);

  std::optional<std::int64_t> Version(const SyncChannel& channel) const;
  // The backend holds something that this device has not read.
  bool IsStale(const SyncChannel& channel) const;
  void SetStale(const SyncChannel& channel, bool stale);
  // Leaves both channels stale.
  void ForgetVersions();

  // Takes over the other's pending data and leaves it none.
  void TakePendingFrom(Ledger other);

 private:
  void SetItems(const std::vector<std::string>& items);
  void Subtract(const SyncChannel& channel, const Publication& sent);

  Document* document_;
};

// The ledger of the account that signed in last, and those set aside for the accounts before it.
namespace BackendCache {

Ledger Current();
Ledger Of(const std::string& playerId);
// The player whose the current ledger is; none before the first login.
std::optional<std::string> Owner();
bool IsOwner(const std::string& playerId);

// Makes the current ledger this player's. True when that brought back data set aside.
bool HandTo(const std::string& playerId);
void Forget(const std::string& playerId);

}  // namespace BackendCache
}  // namespace tarnwick
