// The five operations by which the game changes what is held about its player.
#pragma once

#include <optional>

#include "server/api/context.h"
#include "server/support/throttle.h"

namespace tarnwick::server {

class CloudFunctions {
 public:
  explicit CloudFunctions(const Context& context);

  // Publications: each raises a version by one, once for each idempotency key.
  Response UpdatePlayerStatistics(const Request& request);
  Response ResetPlayerStatistics(const Request& request);
  Response UpdatePlayerItems(const Request& request);

  Response SetPaidStatus(const Request& request) const;
  Response DeleteUser(const Request& request) const;

 private:
  struct Publication;

  Response PublishStatistics(const Request& request, bool reset);
  Response Publish(const Request& request, const Publication& publication);

  const Context& context_;
  // Each new publication may leave a key behind, so they are what could fill the disk.
  std::optional<Throttle> publicationsByPlayer_;
};

}  // namespace tarnwick::server
