// What every operation works with, and the only way to a player's data: by the player's token.
#pragma once

#include <functional>

#include "server/api/http.h"
#include "server/settings.h"
#include "server/storage/database.h"
#include "server/storage/players.h"
#include "server/support/time.h"

namespace tarnwick::server {

struct Context {
  using PlayerWork = std::function<Json(Sql&, const PlayerId&)>;

  // All three refuse a request without a live token.
  PlayerId Authenticate(const Request& request) const;
  Response ReadAsPlayer(const Request& request, const PlayerWork& work) const;
  // One transaction, with the player locked.
  Response WriteAsPlayer(const Request& request, const PlayerWork& work) const;

  Settings settings;
  Database& database;
  Clock clock;
};

}  // namespace tarnwick::server
