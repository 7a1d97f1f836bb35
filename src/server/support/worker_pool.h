// Threads that work through a bounded queue of jobs.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwick::server {

class WorkerPool {
 public:
  using Job = std::function<void()>;

  WorkerPool(int threads, std::size_t maxWaiting);
  ~WorkerPool() { Stop(); }

  // False when the queue is full or the pool has stopped. What a job throws is logged.
  bool Post(Job job);
  // Waits for the jobs that have begun and drops the rest.
  void Stop();

 private:
  void Work();
  Job NextJob();

  const std::size_t maxWaiting_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> waiting_;
  bool stopped_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace tarnwick::server
