// The running server: one thread for all sockets and rooms, and workers for the requests.
#pragma once

#include "server/settings.h"

namespace tarnwick::server {

// Returns after SIGTERM or SIGINT. Throws when it cannot start.
void Serve(Settings settings);

}  // namespace tarnwick::server
