// Install attribution: tells which advertisement brought a player, and what came of it.
#pragma once

#include <map>
#include <string>

namespace tarnwick {

class Attribution {
 public:
  struct Event {
    bool operator==(const Event&) const = default;

    std::string name;
    std::map<std::string, std::string> values;
  };

  virtual ~Attribution() = default;

  virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
  // Reports the launch.
  virtual void Start() = 0;
  virtual void Send(const Event& event) = 0;
};

}  // namespace tarnwick
