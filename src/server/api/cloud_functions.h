// The five operations by which the game changes what is held about its player.
#pragma once

#include "server/api/context.h"

namespace tarnwick::server {

// Publications: each raises a version by one, once for each idempotency key.
Response UpdatePlayerStatistics(const Context& context, const Request& request);
Response ResetPlayerStatistics(const Context& context, const Request& request);
Response UpdatePlayerItems(const Context& context, const Request& request);

Response SetPaidStatus(const Context& context, const Request& request);
Response DeleteUser(const Context& context, const Request& request);

}  // namespace tarnwick::server
