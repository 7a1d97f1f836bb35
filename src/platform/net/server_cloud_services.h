// Remote configuration and analytics, as tarnwick-server offers them.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/external/cloud_services.h"
#include "platform/net/api_client.h"
#include "platform/net/timeouts.h"

namespace tarnwick {

class ServerCloudServices final : public CloudServices {
 public:
  // Events beyond these are dropped until some have been sent.
  static constexpr std::size_t kMaxWaitingEvents = 500;

  // Throws DataError when the URL is none. Nothing is sent before the first request.
  explicit ServerCloudServices(std::string_view serverUrl, Timeouts timeouts = {});

  // Once a frame. Replies are called, and events sent, from here.
  void Poll();
  bool IsWaiting() const { return api_.IsWaiting(); }
  // Events wait for their batch, which goes with the first poll after this, on the runtime's clock.
  std::optional<double> SecondsUntilDue() const;
  std::size_t WaitingEvents() const { return events_.size(); }
  // For a quit: sends the events that wait, and waits up to `patience` for the server to take them.
  void SendWaitingEvents(std::chrono::milliseconds patience);

  void Initialize(const std::string& environment, Reply<> reply) override;
  void SignInAnonymously(Reply<> reply) override;
  bool IsSignedIn() const override { return session_ != nullptr; }
  std::string PlayerId() const override { return session_ ? session_->playerId : ""; }
  void FetchConfig(const std::string& environment) override;
  void StartDataCollection() override { collecting_ = true; }
  void RecordEvent(const AnalyticsEvent& event) override;

 private:
  bool MaySend() const { return collecting_ && session_ && !events_.empty(); }
  void SendBatch();

  ApiClient api_;
  ApiClient::Session session_;
  std::string environment_;
  std::deque<AnalyticsEvent> events_;
  bool collecting_ = false;
  // The far future while a batch is under way.
  Moment nextBatch_;
  bool lastBatchTaken_ = true;
};

}  // namespace tarnwick
