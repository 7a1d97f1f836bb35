// Runs each request on the threads of its lane, away from the thread that serves the sockets.
#pragma once

#include <array>
#include <functional>

#include "server/api/api.h"
#include "server/support/worker_pool.h"

namespace tarnwick::server {

class Dispatcher {
 public:
  explicit Dispatcher(Api& api);

  // `done` is called on a worker. False, and no call, when the lane is overloaded.
  bool Post(Request request, std::function<void(Response)> done);
  void PostTidying();
  // Finishes the requests that have begun and drops the rest.
  void Stop();

 private:
  WorkerPool& Pool(Lane lane) { return pools_.at(static_cast<std::size_t>(lane)); }

  Api& api_;
  std::array<WorkerPool, 4> pools_;
};

}  // namespace tarnwick::server
