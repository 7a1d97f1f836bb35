// A signed-in player's own statistics, inventory, data and profile.
#pragma once

#include "server/api/context.h"

namespace tarnwick::server {

// Five of these read and two write. They report failure by throwing a Refusal or an InputError and
// not by returning an error Response, so the caller must turn those into answers.
Response GetStatistics(const Context& context, const Request& request);
Response GetInventory(const Context& context, const Request& request);
Response GetReadOnlyData(const Context& context, const Request& request);
Response GetUserData(const Context& context, const Request& request);
Response RemoveUserData(const Context& context, const Request& request);
Response GetProfile(const Context& context, const Request& request);
Response SetDisplayName(const Context& context, const Request& request);

}  // namespace tarnwick::server
