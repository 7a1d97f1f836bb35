// Takes batches of the game's analytics events into their table.
#pragma once

#include "server/api/context.h"
#include "server/support/throttle.h"

namespace tarnwick::server {

class Analytics {
 public:
  explicit Analytics(const Context& context) : context_(context) {}

  Response Record(const Request& request);

 private:
  const Context& context_;
  Throttle eventsByPlayer_{PerHour(5000)};
};

}  // namespace tarnwick::server
