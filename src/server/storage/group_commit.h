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

  // Opens the connection for the first write, and again after a failure of the file or its disk
  // and after Close().
  explicit GroupCommit(Opener open);

  // Returns once the commit is on disk; throws what `work` or the commit threw.
  void Write(const Database::Work& work);
  // Closes the connection once the writes that came before are committed.
  void Close();

 private:
  struct Pending {
    const Database::Work* work;  // none to close the connection
    std::promise<std::exception_ptr> outcome;
    std::exception_ptr failure;
  };

  void Await(const Database::Work* work);
  std::vector<Pending> NextGroup(const std::stop_token& stop);
  void Commit(std::vector<Pending>& group);
  void CommitWrites(std::vector<Pending>& group);
  static void FailAll(std::vector<Pending>& group);
  void Apply(Pending& write);

  const Opener open_;
  std::unique_ptr<Sql> sql_;  // null until the first group, and after a failure of storage
  bool storageFailed_ = false;
  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::vector<Pending> waiting_;
  std::jthread thread_;
};

}  // namespace tarnwick::server
