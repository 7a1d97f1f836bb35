// Recording local changes and publishing them.
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/enums.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/engine/engine.h"
#include "services/account/play_fab_manager.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

// Each entry becomes a pair of name and value, so an entry A of 3 goes out as
// [{"name":"A","value":3}]. A value that is not an integer is sent as 0. Starting from an explicit
// array makes an empty document go out as [] and not as null.
Json NamedValues(const Document& values) {
  Json list = Json::array();
  for (const auto& [name, value] : values) {
    list.push_back({{"name", name}, {"value", value.Int().value_or(0)}});
  }
  return list;
}

// Shared by publications and resets, so both backend functions get their statistics in the same
// shape.
std::string StatisticsParameter(const Document& values) {
  return WriteJson({{"statistics", NamedValues(values)}});
}

std::string Parameter(const SyncChannel& channel, const Publication& publication) {
  if (!channel.hasItems) return StatisticsParameter(publication.deltas);
  return WriteJson({{"items", publication.items}, {"currencies", NamedValues(publication.deltas)}});
}

// Anything but an object, such as the page of a network's own login, confirms nothing.
Result<Json> ResultObject(const Result<Backend::FunctionResult>& result) {
  // A failed call, text that does not parse and JSON of another kind all end as one error, so
  // PublicationAnswered has a single failure path and no DataError leaves the reply handler.
  if (!result) return result.Error();
  try {
    Json value = ParseJson(result->json);
    if (value.is_object()) return value;
    return ServiceError{.message = "The result is not an object"};
  } catch (const DataError& error) {
    return ServiceError{.message = error.what()};
  }
}

// Zero is a valid version; a negative one gives nullopt and a warning. The caller settles the
// publication either way, because the backend has answered it even if the version is unusable.
std::optional<std::int64_t> VersionIn(const Json& result, const SyncChannel& channel) {
  const auto version = IntegerOf(MemberOf(result, channel.versionKey));
  if (version >= 0) return version;
  Log::Warning("The backend's result has no usable {}", channel.versionKey);
  return std::nullopt;
}

}  // namespace

void PlayFabManager::PublishStatisticsUpdate(std::string_view name, int value, bool publishNow) {
  // The change is in the ledger before anyone asks whether it can be sent, so it is kept when the
  // player is signed out or no instance exists.
  BackendCache::Current().AddDelta(kStatisticsChannel, name, value);
  Recorded(kStatisticsChannel, publishNow);
}

void PlayFabManager::PublishStatisticsReset(std::string_view name, int value, bool publishNow) {
  // Resets are kept apart from the deltas, and UpdateStatistics sends them in a call of their own.
  BackendCache::Current().AddReset(name, value);
  Recorded(kStatisticsChannel, publishNow);
}

void PlayFabManager::PublishCurrencyUpdate(std::string_view code, int delta, bool publishNow) {
  BackendCache::Current().AddDelta(kInventoryChannel, code, delta);
  Recorded(kInventoryChannel, publishNow);
}

void PlayFabManager::PublishItemUnlock(UnlockType type, bool publishNow) {
  RecordItem(Enums::Name(type), publishNow);
}

void PlayFabManager::PublishThemeUnlock(const std::string& playFabId, bool publishNow) {
  RecordItem(playFabId, publishNow);
}

void PlayFabManager::RecordItem(const std::string& item, bool publishNow) {
  // When AddItem answers false, nothing is published, even with publishNow.
  if (BackendCache::Current().AddItem(item)) Recorded(kInventoryChannel, publishNow);
}

void PlayFabManager::Recorded(const SyncChannel& channel, bool publishNow) {
  // Runs the update directly and not through the queue; if the client is busy, ReadyFor queues it.
  // Shared() is used unchecked, so IsLoggedIn() has to be false without an instance.
  if (publishNow && IsLoggedIn()) Shared()->Run(UpdateAction(channel));
}

void PlayFabManager::ClearStatisticsCache() {
  BackendCache::Current().ClearDeltas(kStatisticsChannel);
}

void PlayFabManager::ClearCurrencyCache() {
  BackendCache::Current().ClearDeltas(kInventoryChannel);
}

void PlayFabManager::ResetWeeklyStatistics() {
  // Touches only the weekly delta that is still waiting on the device; the backend is not called.
  StorageManager::EditPlayfab()->Child(kStatisticsChannel.deltasKey).Set("Tournament.Weekly", 0);
}

std::string PlayFabManager::CreateStatisticName(GameVariant variant, Difficulty difficulty,
                                                StatisticType type) {
  return GetStatisticName(variant, type, difficulty);
}

// The inventory update is queued first and the statistics update then runs directly. Whether that
// one gets an answer or finds nothing to publish, it ends in LaunchNextAction, which is what gives
// the inventory its turn.
void PlayFabManager::PublishPendingEvents() {
  PlayFabManager* self = Shared();
  if (!self) return;
  self->actionQueue_.push_back(Action::UpdateInventory);
  self->UpdateStatistics();
}

void PlayFabManager::UpdateStatistics() {
  if (!ReadyFor(Action::UpdateStats)) return;
  const Ledger ledger = BackendCache::Current();
  // Resets go before the deltas, but an unanswered publication goes before both. Publish then
  // repeats it, and QueueAfterPublication queues another statistics update because it was a
  // repeat; that second pass comes back here and sends the resets.
  if (ledger.HasResets() && !ledger.Unanswered(kStatisticsChannel)) return ResetStatistics();
  Publish(kStatisticsChannel, false);
}

void PlayFabManager::UpdateInventory() {
  if (ReadyFor(Action::UpdateInventory)) Publish(kInventoryChannel, false);
}

void PlayFabManager::ResetStatistics() {
  const Document& resets = BackendCache::Current().Resets();
  // With nothing to reset, an empty success takes the same path as a real answer, so the deltas
  // still get published.
  if (resets.IsEmpty()) return ResetAnswered(Backend::FunctionResult());
  currentState_ = State::Loading;
  Service<Backend>().CallFunction({"resetPlayerStatistics", StatisticsParameter(resets)},
                                  InSession(&PlayFabManager::ResetAnswered));
}

void PlayFabManager::ResetAnswered(const FunctionResult& result) {
  if (!result) LogFailure("Error resetting the player's statistics.", result.Error());
  // Ready has to be set before UpdateStatistics, whose ReadyFor would otherwise only queue the
  // action. The resets are cleared after a failure too: if they stayed, UpdateStatistics would
  // call ResetStatistics again at once, and go round for as long as the call failed.
  currentState_ = State::Ready;
  BackendCache::Current().ClearResets();
  UpdateStatistics();
}

// Sends one publication per call. An unanswered one is repeated under its old identifier with its
// old contents, and newer changes wait. If 5 coins went out unanswered and 3 more were earned
// since, this call sends the 5 again, and the 3 follow in a later publication. With nothing to
// send, the queue moves on at once.
void PlayFabManager::Publish(const SyncChannel& channel, bool precedesRead) {
  Ledger ledger = BackendCache::Current();
  const auto unanswered = ledger.Unanswered(channel);
  if (!unanswered && !ledger.HasPending(channel)) return LaunchNextAction();

  const Publication publication = unanswered ? *unanswered : ledger.BeginPublication(channel);
  // From here until the answer, ReadyFor queues other actions, so no second publication can start
  // beside this one.
  currentState_ = State::Loading;
  const Dispatch dispatch{.channel = &channel,
                          .publicationId = publication.id,
                          .playerId = playFabId_,
                          .session = session_,
                          .isRepeat = unanswered.has_value(),
                          .precedesRead = precedesRead};
  const Backend::FunctionCall call{std::string(channel.function), Parameter(channel, publication),
                                   publication.id};
  // In the next frame, when the identifier is on the disk.
  GetEngine().Post(On(&PlayFabManager::Send, call, dispatch));
}

void PlayFabManager::Send(const Backend::FunctionCall& call, const Dispatch& dispatch) {
  // The player may have signed out or changed in the frame since Publish; the call must not go out
  // under another account.
  if (dispatch.session != session_) return;
  // Bound with On and not InSession: the answer has to reach the ledger even if the player has
  // signed out by then.
  Service<Backend>().CallFunction(call, On(&PlayFabManager::PublicationAnswered, dispatch));
}

void PlayFabManager::PublicationAnswered(const FunctionResult& result, const Dispatch& dispatch) {
  const SyncChannel& channel = *dispatch.channel;
  const Result<Json> object = ResultObject(result);
  if (object) {
    // Settled in the ledger of the player who sent it, who need not be the current one. This comes
    // before the session check, so that a late answer still counts and the changes are not
    // published again.
    BackendCache::Of(dispatch.playerId)
        .Settle(channel, dispatch.publicationId, VersionIn(*object, channel));
  }
  // Past this point the state and the queue belong to whoever is signed in now, so a late answer
  // leaves them alone.
  if (dispatch.session != session_) return;
  if (!object) return PublicationFailed(object.Error(), dispatch);
  currentState_ = State::Ready;
  QueueAfterPublication(dispatch);
  LaunchNextAction();
}

void PlayFabManager::QueueAfterPublication(const Dispatch& dispatch) {
  const SyncChannel& channel = *dispatch.channel;
  // The read goes to the front because it was already running when it had to give way to this
  // publication.
  if (dispatch.precedesRead) return actionQueue_.push_front(RetrieveAction(channel));
  // A repeat carried nothing of what has been recorded since.
  if (dispatch.isRepeat) actionQueue_.push_front(UpdateAction(channel));
  if (BackendCache::Current().IsStale(channel)) QueueOnce(RetrieveAction(channel));
}

void PlayFabManager::PublicationFailed(const ServiceError& error, const Dispatch& dispatch) {
  const SyncChannel& channel = *dispatch.channel;
  // The read did not take place. The mark makes IsBehind report the channel at the next check,
  // even if the version numbers agree by then.
  if (dispatch.precedesRead) BackendCache::Current().SetStale(channel, true);
  // The backend keeps the key of every publication that it applied and answers a repeat of one as
  // it did the first time, so a refusal, of a repeat too, proves that it has none of it. What it
  // carried is pending still, and the read that waited for it can go on.
  if (error.refused) {
    // Has to come before the read runs: ReadyToRead would otherwise find the publication
    // unanswered and send it again instead of reading.
    BackendCache::Current().AbandonPublication(channel);
    if (dispatch.precedesRead) actionQueue_.push_front(RetrieveAction(channel));
  }
  RequestFailed(channel == kStatisticsChannel ? "Error publishing the player's statistics."
                                              : "Error publishing the player's inventory.",
                error);
}

}  // namespace tarnwick
