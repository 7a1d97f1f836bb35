// SQLite's one writer. The writes that arrive while it waits for the disk share the next commit,
// so throughput grows with the load; a savepoint keeps each of them all or nothing.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "server/storage/database.h"

namespace tarnwick::server {

class GroupCommit {
 public:
  using Opener = std::function<std::unique_ptr<Sql>()>;

  // Opens the connection at once, and again after a failure of the file or its disk.
  explicit GroupCommit(Opener open);

  // Returns once the commit is on disk; throws what `work` or the commit threw.
  void Write(const Database::Work& work);

 private:
  struct Pending {
    const Database::Work* work;
    std::promise<std::exception_ptr> outcome;
    std::exception_ptr failure;
  };

  std::vector<Pending> NextGroup(const std::stop_token& stop);
  void Commit(std::vector<Pending>& group);
  void Apply(Pending& write);

  const Opener open_;
  std::unique_ptr<Sql> sql_;  // null until the next group after a failure of storage
  bool storageFailed_ = false;
  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::vector<Pending> waiting_;
  std::jthread thread_;
};

}  // namespace tarnwick::server
