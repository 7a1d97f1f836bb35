#include "services/account/backend_cache.h"

#include <algorithm>
#include <utility>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "platform/core/contains.h"
#include "platform/core/saturating.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

constexpr std::string_view kItemsKey = "Unlocks";
constexpr std::string_view kResetKey = "Reset";
constexpr std::string_view kOwnerKey = "Owner";
constexpr std::string_view kSetAsideKey = "SetAside";

std::vector<std::string> Texts(const StoredValue& list) {
  std::vector<std::string> texts;
  for (const StoredValue& element : list.List()) {
    if (auto text = element.Text()) texts.push_back(std::move(*text));
  }
  return texts;
}

StoredList AsList(const std::vector<std::string>& texts) { return {texts.begin(), texts.end()}; }

// Not from the runtime's generator: two runs with one seed must not share an identifier.
std::string NewPublicationId() { return to_string(boost::uuids::random_generator()()); }

}  // namespace

const Document& Ledger::Deltas(const SyncChannel& channel) const {
  return document_->Get(channel.deltasKey).Map();
}

void Ledger::AddDelta(const SyncChannel& channel, std::string_view name, std::int64_t delta) {
  Document& deltas = document_->Child(channel.deltasKey);
  deltas.Set(name, SaturatingAdd(deltas.Get(name).Int().value_or(0), delta));
}

void Ledger::ClearDeltas(const SyncChannel& channel) {
  document_->Erase(channel.deltasKey);
  AbandonPublication(channel);
}

std::vector<std::string> Ledger::Items() const { return Texts(document_->Get(kItemsKey)); }

void Ledger::SetItems(const std::vector<std::string>& items) {
  document_->Set(kItemsKey, AsList(items));
}

bool Ledger::AddItem(const std::string& item) {
  std::vector<std::string> items = Items();
  if (Contains(items, item)) return false;
  items.push_back(item);
  SetItems(items);
  return true;
}

bool Ledger::HasPending(const SyncChannel& channel) const {
  return !Deltas(channel).IsEmpty() || (channel.hasItems && !Items().empty());
}

bool Ledger::HasResets() const { return document_->Contains(kResetKey); }

const Document& Ledger::Resets() const { return document_->Get(kResetKey).Map(); }

void Ledger::AddReset(std::string_view name, int value) {
  document_->Child(kResetKey).Set(name, value);
  document_->Set(kStatisticsChannel.versionKey, "0");
}

void Ledger::ClearResets() { document_->Erase(kResetKey); }

std::optional<Publication> Ledger::Unanswered(const SyncChannel& channel) const {
  const Document& stored = document_->Get(channel.publicationKey).Map();
  const auto id = stored.Get("id").Text();
  if (!id) return std::nullopt;
  return Publication{*id, stored.Get("deltas").Map(), Texts(stored.Get("items"))};
}

Publication Ledger::BeginPublication(const SyncChannel& channel) {
  Document stored;
  stored.Set("id", NewPublicationId());
  stored.Set("deltas", Deltas(channel));
  if (channel.hasItems) stored.Set("items", AsList(Items()));
  document_->Set(channel.publicationKey, std::move(stored));
  return *Unanswered(channel);
}

void Ledger::AbandonPublication(const SyncChannel& channel) {
  document_->Erase(channel.publicationKey);
}

void Ledger::Settle(const SyncChannel& channel, const std::string& publicationId,
                    std::optional<std::int64_t> newVersion) {
  const auto sent = Unanswered(channel);
  if (!sent || sent->id != publicationId) return;
  AbandonPublication(channel);
  Subtract(channel, *sent);

  if (!newVersion || *newVersion - 1 != Version(channel).value_or(0)) SetStale(channel, true);
  if (newVersion) document_->Set(channel.versionKey, std::to_string(*newVersion));
}

void Ledger::Subtract(const SyncChannel& channel, const Publication& sent) {
  Document& deltas = document_->Child(channel.deltasKey);
  for (const auto& [name, value] : sent.deltas) {
    AddDelta(channel, name, -std::int64_t{value.Int().value_or(0)});
    if (deltas.Get(name).Int() == 0) deltas.Erase(name);
  }
  if (!channel.hasItems) return;
  std::vector<std::string> items = Items();
  std::erase_if(items, [&](const std::string& item) { return Contains(sent.items, item); });
  SetItems(items);
}

std::optional<std::int64_t> Ledger::Version(const SyncChannel& channel) const {
  return document_->Get(channel.versionKey).Int64();
}

bool Ledger::IsStale(const SyncChannel& channel) const {
  return document_->Contains(channel.staleKey);
}

void Ledger::SetStale(const SyncChannel& channel, bool stale) {
  if (stale) {
    document_->Set(channel.staleKey, true);
  } else {
    document_->Erase(channel.staleKey);
  }
}

void Ledger::ForgetVersions() {
  for (const SyncChannel* channel : kSyncChannels) {
    document_->Erase(channel->versionKey);
    SetStale(*channel, true);
  }
}

void Ledger::TakePendingFrom(Ledger other) {
  for (const SyncChannel* channel : kSyncChannels) {
    for (const auto& [name, value] : other.Deltas(*channel)) {
      AddDelta(*channel, name, value.Int().value_or(0));
    }
    if (other.Unanswered(*channel)) {
      document_->Set(channel->publicationKey, other.document_->Get(channel->publicationKey));
    }
    other.ClearDeltas(*channel);
  }
  for (const std::string& item : other.Items()) AddItem(item);
  other.document_->Erase(kItemsKey);
  for (const auto& [name, value] : other.Resets()) AddReset(name, value.Int().value_or(0));
  other.ClearResets();
}

namespace BackendCache {
namespace {

// A ledger may change it, so each use but a look at the owner marks the app state for the
// frame's write.
Document& Cache() { return *StorageManager::EditPlayfab(); }

Document& SetAside() { return Cache().Child(kSetAsideKey); }

}  // namespace

Ledger Current() { return Ledger(Cache()); }

std::optional<std::string> Owner() { return StorageManager::PlayfabObject().Get(kOwnerKey).Text(); }

bool IsOwner(const std::string& playerId) { return Owner() == playerId; }

Ledger Of(const std::string& playerId) {
  return IsOwner(playerId) ? Current() : Ledger(SetAside().Child(playerId));
}

bool HandTo(const std::string& playerId) {
  if (IsOwner(playerId)) return false;
  if (const auto owner = Owner()) {
    Ledger(SetAside().Child(*owner)).TakePendingFrom(Current());
  }
  Cache().Set(kOwnerKey, playerId);

  Ledger kept(SetAside().Child(playerId));
  const bool restored = kept.HasPending(kStatisticsChannel) || kept.HasPending(kInventoryChannel);
  Current().TakePendingFrom(kept);
  Current().ForgetVersions();
  SetAside().Erase(playerId);
  return restored;
}

void Forget(const std::string& playerId) {
  SetAside().Erase(playerId);
  if (!IsOwner(playerId)) return;
  const Document others = SetAside();
  Cache().Clear();
  SetAside() = others;
}

}  // namespace BackendCache
}  // namespace tarnwick
