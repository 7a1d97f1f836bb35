// Cloud services whose remote values the test sets and whose events it reads.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/external/cloud_services.h"
#include "support/doubles/scripted.h"

namespace tarnwick {

// Requests pass through Serve under the method's own name, with a lambda that makes the answer.
// The other calls act on the public fields at once, which a test may set or read at any time.
class ScriptedCloud final : public CloudServices, public Scripted {
 public:
  int EventCount(std::string_view name) const {
    // Only the name is compared, so events that share it but differ otherwise are counted
    // together. A name that was never recorded gives 0.
    return static_cast<int>(std::ranges::count(events, name, &AnalyticsEvent::name));
  }

  void Initialize(const std::string& name, Reply<> reply) override {
    environment = name;
    Serve("Initialize", reply, [] { return Done(); });
  }

  void SignInAnonymously(Reply<> reply) override {
    Serve("SignInAnonymously", reply, [this] {
      signedIn = true;
      return Done();
    });
  }

  bool IsSignedIn() const override { return signedIn; }
  std::string PlayerId() const override { return signedIn ? "anonymous-1" : ""; }

  void FetchConfig(const std::string& /*environment*/) override {
    // FetchConfig takes no reply, so this one stands in and passes the outcome on through
    // ConfigFetched. A failed fetch announces a default RemoteConfig and not `config`, whose
    // origin is marked Remote.
    const Reply<RemoteConfig> announce = [this](const Result<RemoteConfig>& fetched) {
      ConfigFetched(fetched ? *fetched : RemoteConfig());
    };
    Serve("FetchConfig", announce, [this] { return config; });
  }

  void StartDataCollection() override { ++collectionStarts; }
  void RecordEvent(const AnalyticsEvent& event) override { events.push_back(event); }

  RemoteConfig config{.origin = RemoteConfig::Origin::Remote};
  std::string environment;
  bool signedIn = false;
  int collectionStarts = 0;
  std::vector<AnalyticsEvent> events;
};

}  // namespace tarnwick
