#include "server/support/worker_pool.h"

#include <exception>
#include <utility>

#include "server/support/error_log.h"

namespace tarnwick::server {

WorkerPool::WorkerPool(int threads, std::size_t maxWaiting) : maxWaiting_(maxWaiting) {
  threads_.reserve(threads);
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

bool WorkerPool::Post(Job job) {
  {
    const std::scoped_lock lock(mutex_);
    if (stopped_ || waiting_.size() >= maxWaiting_) return false;
    waiting_.push_back(std::move(job));
  }
  changed_.notify_one();
  return true;
}

void WorkerPool::Stop() {
  {
    const std::scoped_lock lock(mutex_);
    stopped_ = true;
    waiting_.clear();
  }
  changed_.notify_all();
  threads_.clear();
}

void WorkerPool::Work() {
  while (const Job job = NextJob()) {
    try {
      job();
    } catch (const std::exception& error) {
      ErrorLog::Shared().Write(error.what());
    }
  }
}

WorkerPool::Job WorkerPool::NextJob() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stopped_ || !waiting_.empty(); });
  if (stopped_) return nullptr;
  Job job = std::move(waiting_.front());
  waiting_.pop_front();
  return job;
}

}  // namespace tarnwick::server
