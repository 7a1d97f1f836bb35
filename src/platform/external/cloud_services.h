// The services that need no account: remote configuration and analytics.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <sigc++/sigc++.h>

#include "platform/external/reply.h"

namespace tarnwick {

// What one fetch of the remote configuration brought.
struct RemoteConfig {
  enum class Origin { Default, Cached, Remote };
  using Value = std::variant<bool, std::int64_t, std::string>;

  // A key that is absent reads as 0, false or no text. So does one that holds another kind of
  // value, or a number too large, after a warning.
  int GetInt(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  std::string GetString(std::string_view key) const;

  Origin origin = Origin::Default;
  // An object or a list is given as its JSON text.
  std::map<std::string, Value, std::less<>> values;
};

struct AnalyticsEvent {
  using Parameters = std::map<std::string, std::variant<std::string, std::int64_t>>;

  bool operator==(const AnalyticsEvent&) const = default;

  std::string name;
  Parameters parameters;
};

class CloudServices {
 public:
  virtual ~CloudServices() = default;

  virtual void Initialize(const std::string& environment, Reply<> reply) = 0;
  virtual void SignInAnonymously(Reply<> reply) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::string PlayerId() const = 0;

  // Ends in ConfigFetched, which is raised as a Reply is called. A fetch that fails has the origin
  // Default.
  virtual void FetchConfig(const std::string& environment) = 0;
  sigc::signal<void(const RemoteConfig&)> ConfigFetched;

  // No event leaves the device before this.
  virtual void StartDataCollection() = 0;
  // May be called at any time, also before Initialize.
  virtual void RecordEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace tarnwick
