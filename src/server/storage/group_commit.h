// SQLite's one writer. The writes that arrive while it waits for the disk share the next commit,
// so throughput grows with the load; a savepoint keeps each of them all or nothing.
#pragma once

#include <condition_variable>
#include <exception>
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
  explicit GroupCommit(std::unique_ptr<Sql> sql);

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

  std::unique_ptr<Sql> sql_;
  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::vector<Pending> waiting_;
  std::jthread thread_;
};

}  // namespace tarnwick::server
