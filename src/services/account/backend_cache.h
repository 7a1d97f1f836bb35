// What the device has yet to tell a backend account, and how far it has followed that account.
// These are views of a document in the app state; whoever changes one saves it.
#pragma once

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
};

inline constexpr SyncChannel kStatisticsChannel{
    "updatePlayerStatistics", "Statistics.Version", "Statistics",
    "Statistics.Publication", "Statistics.Stale",   false};
inline constexpr SyncChannel kInventoryChannel{"updatePlayerItems", "Inventory.Version",
                                               "Currencies",        "Inventory.Publication",
                                               "Inventory.Stale",   true};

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
  void ForgetVersions();

  // Takes over the other's pending data and leaves it none.
  void TakePendingFrom(Ledger other);

 private:
  void SetItems(const std::vector<std::string>& items);

  Document* document_;
};

// The ledger of the account that signed in last, and those set aside for the accounts before it.
namespace BackendCache {

Ledger Current();
// None when nothing is kept for that player.
std::optional<Ledger> Of(const std::string& playerId);
bool IsOwner(const std::string& playerId);

// Makes the current ledger this player's. True when that brought back data set aside.
bool HandTo(const std::string& playerId);
void Forget(const std::string& playerId);

}  // namespace BackendCache
}  // namespace tarnwick
