/*
 * Fetches the remote configuration and delivers analytics events in batches, both under an
 * anonymous session tied to this installation. RecordEvent puts events into events_, and Poll
 * sends a batch once collection has started, a session exists and nextBatch_ has come. Events stay
 * in the queue until their batch is answered, so a passing failure loses none of them. nextBatch_
 * is the timetable and also the lock: at Moment::max() a batch is under way and no other may
 * start.
 */
#include "platform/net/server_cloud_services.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/preferences.h"

namespace tarnwick {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view kInstallationIdKey = "CloudServices.InstallationId";
constexpr std::size_t kInstallationIdLength = 32;
constexpr std::size_t kBatchSize = 50;
// Long enough to gather a screen's events, short enough that quitting loses few.
constexpr std::chrono::seconds kBatchInterval{2};
constexpr std::chrono::seconds kRetryInterval{60};

// Not from the game's own chance: two games with the same seed are still two installations.
std::string InstallationId() {
  std::string id = Prefs().GetString(kInstallationIdKey);
  // An id of another length, such as the empty one of a first run, is replaced by a new one.
  if (id.size() == kInstallationIdLength) return id;
  std::random_device random;
  // Four numbers, each padded to eight hex digits, make the 32 characters that the check above
  // expects at the next start.
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  Prefs().SetString(kInstallationIdKey, id);
  return id;
}

RemoteConfig::Value AsRemoteValue(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  // Has to come before the test for integers, which is true for unsigned numbers too. What is too
  // large for the signed type is held at its maximum: 18446744073709551615 becomes
  // 9223372036854775807.
  if (value.is_number_unsigned()) {
    return static_cast<std::int64_t>(
        std::min(value.get<std::uint64_t>(), std::uint64_t{INT64_MAX}));
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  // Fractions end up here along with arrays and objects, and are handed on as JSON text.
  return WriteJson(value);
}

RemoteConfig ReadConfig(const Json& json) {
  RemoteConfig config{.origin = RemoteConfig::Origin::Remote};
  for (const auto& [key, value] : json.at("values").get_ref<const Json::object_t&>()) {
    // A null leaves the key out, as if the server had not named it.
    if (!value.is_null()) config.values[key] = AsRemoteValue(value);
  }
  return config;
}

Json ToJson(const AnalyticsEvent& event) {
  Json parameters = Json::object();
  for (const auto& [name, value] : event.parameters) {
    parameters[name] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  return {{"name", event.name}, {"parameters", parameters}};
}

}  // namespace

ServerCloudServices::ServerCloudServices(std::string_view serverUrl, Timeouts timeouts)
    : api_(serverUrl, timeouts.request) {}

void ServerCloudServices::Poll() {
  api_.Poll();
  if (MaySend() && Now() >= nextBatch_) SendBatch();
}

std::optional<double> ServerCloudServices::SecondsUntilDue() const {
  // A batch under way has no due time until it is answered, so it gives none, just like an empty
  // queue. An overdue batch gives 0.
  if (!MaySend() || nextBatch_ == Moment::max()) return std::nullopt;
  return std::max(std::chrono::duration<double>(nextBatch_ - Now()).count(), 0.0);
}

void ServerCloudServices::SendWaitingEvents(std::chrono::milliseconds patience) {
  const auto deadline = SteadyClock::now() + patience;
  // Forgets an earlier failure, so that at least one attempt is made now. The loop also passes
  // over the time in nextBatch_, be it the two seconds between batches or the sixty before a
  // retry.
  lastBatchTaken_ = true;
  for (;;) {
    api_.Poll();
    // One that failed would fail again.
    if (MaySend() && nextBatch_ != Moment::max() && lastBatchTaken_) SendBatch();
    // With 120 events, batches of 50, 50 and 20 go out in turn before this ends the wait, unless
    // the time runs out or one of them fails.
    if (!api_.IsWaiting() || SteadyClock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void ServerCloudServices::Initialize(const std::string& environment, Reply<> reply) {
  environment_ = environment;
  api_.Call(Get("/health"), Confirming(std::move(reply)));
}

void ServerCloudServices::SignInAnonymously(Reply<> reply) {
  api_.Login(Post("/v1/login/anonymous", {{"installationId", InstallationId()}}),
             [this, reply](const Result<ApiClient::Session>& session) {
               if (!session) return reply(session.Error());
               session_ = *session;
               reply(Done{});
             });
}

// A server is one environment: it has one set of values.
void ServerCloudServices::FetchConfig(const std::string& /*environment*/) {
  const auto announce = [this](const Result<RemoteConfig>& config) {
    if (!config) Log::Info("The remote configuration was not fetched: {}", config.Error().message);
    // Announced after a failure too, with an empty configuration, so that whoever waits for the
    // signal is not left waiting.
    ConfigFetched(config ? *config : RemoteConfig());
  };
  api_.CallAs(session_, Get("/v1/config"), Decoding<RemoteConfig>(announce, ReadConfig));
}

void ServerCloudServices::RecordEvent(const AnalyticsEvent& event) {
  if (events_.size() < kMaxWaitingEvents) events_.push_back(event);
}

void ServerCloudServices::SendBatch() {
  Json batch = Json::array();
  const std::size_t count = std::min(events_.size(), kBatchSize);
  for (std::size_t i = 0; i < count; ++i) batch.push_back(ToJson(events_[i]));
  // Set before the call, so that it cannot overwrite the time that settle chooses.
  nextBatch_ = Moment::max();

  const auto settle = [this, count](const Result<std::string>& answer) {
    if (!answer) Log::Warning("Analytics events were not taken: {}", answer.Error().message);
    // A batch that was refused would be refused again.
    const bool done = answer || answer.Error().refused;
    // Exactly the events that were sent: while the batch was under way, new ones were added at the
    // back and nothing was taken from the front.
    if (done) events_.erase(events_.begin(), events_.begin() + count);
    lastBatchTaken_ = static_cast<bool>(answer);
    nextBatch_ = Now() + (done ? kBatchInterval : kRetryInterval);
    // A full batch that is already waiting goes at once, which sets nextBatch_ back to the far
    // future. After a refusal it waits out the interval instead.
    if (answer && events_.size() >= kBatchSize) SendBatch();
  };
  api_.CallAs(session_, Post("/v1/analytics", {{"environment", environment_}, {"events", batch}}),
              settle);
}

}  // namespace tarnwick
