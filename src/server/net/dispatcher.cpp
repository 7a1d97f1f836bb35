#include "server/net/dispatcher.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tarnwick::server {
namespace {

// Hashing leaves most of the machine to everything else.
int HashingThreads() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 4);
}

}  // namespace

// In the order of Lane. Writers mostly sleep; their number is the most that share one commit.
Dispatcher::Dispatcher(Api& api)
    : api_(api),
      pools_{WorkerPool(4, 4096), WorkerPool(32, 4096), WorkerPool(HashingThreads(), 256),
             WorkerPool(4, 256)} {}

bool Dispatcher::Post(Request request, std::function<void(Response)> done) {
  WorkerPool& pool = Pool(api_.LaneOf(request));
  return pool.Post(
      [this, request = std::move(request), done = std::move(done)] { done(api_.Handle(request)); });
}

void Dispatcher::PostTidying() {
  Pool(Lane::Writing).Post([this] { api_.Tidy(); });
}

void Dispatcher::Stop() {
  for (WorkerPool& pool : pools_) pool.Stop();
}

}  // namespace tarnwick::server
