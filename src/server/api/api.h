// Everything that the server answers over HTTP, as a plain call: no socket is involved.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "server/api/accounts.h"
#include "server/api/analytics.h"
#include "server/api/cloud_functions.h"
#include "server/api/context.h"
#include "server/api/http.h"
#include "server/api/recovery.h"
#include "server/api/remote_config.h"
#include "server/storage/watched_database.h"

namespace tarnwick::server {

// What a request mostly waits for. Each has its own threads, so that none holds up another.
enum class Lane { Reading, Writing, Hashing, Providers };

class Api {
 public:
  Api(Settings settings, Database& database, Clock clock = {});

  Lane LaneOf(const Request& request) const;
  // Blocks until the answer is known, and never throws. For any number of threads.
  Response Handle(const Request& request);
  // Deletes what has expired.
  void Tidy();

 private:
  using Handler = std::function<Response(const Request&)>;
  struct Route {
    std::string_view method;
    std::string_view path;
    Lane lane;
    Handler handler;
  };

  std::vector<Route> Routes();
  const Route* FindRoute(const Request& request) const;
  Response Dispatch(const Request& request) const;

  Response Health(const Request& request);
  static Response Failed(const Request& request, const std::exception& error);

  WatchedDatabase database_;
  const Context context_;
  Accounts accounts_{context_};
  CloudFunctions cloudFunctions_{context_};
  Recovery recovery_{context_};
  RemoteConfig remoteConfig_{context_};
  Analytics analytics_{context_};
  const std::vector<Route> routes_ = Routes();
};

}  // namespace tarnwick::server
