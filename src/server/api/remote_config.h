// The values that tune the game, from a file that may be edited at any time.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "server/api/context.h"

namespace tarnwick::server {

class RemoteConfig {
 public:
  explicit RemoteConfig(const Context& context);

  Response Get(const Request& request);

 private:
  void Reload();

  const Context& context_;
  std::mutex mutex_;
  std::optional<std::string> lastRead_;
  // Stays in force while the file is missing or half written.
  std::optional<Response> lastGood_;
};

}  // namespace tarnwick::server
