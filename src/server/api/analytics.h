// Takes batches of the game's analytics events into their table.
#pragma once

#include <optional>

#include "server/api/context.h"
#include "server/support/throttle.h"

namespace tarnwick::server {

class Analytics {
 public:
  explicit Analytics(const Context& context);

  Response Record(const Request& request);

 private:
  void Take(const Request& request, const PlayerId& player, int events);

  const Context& context_;
  Throttle eventsByPlayer_{PerHour(5000)};
  // An address may make many installations, and then only this bounds what it can store.
  std::optional<Throttle> eventsByAddress_;
};

}  // namespace tarnwick::server
