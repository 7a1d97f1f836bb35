// A few connections, opened when they are first needed and lent to one thread at a time.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "server/storage/database.h"

namespace tarnwick::server {

class ConnectionPool {
 public:
  using Opener = std::function<std::unique_ptr<Sql>()>;

  explicit ConnectionPool(Opener open) : open_(std::move(open)) {}

  // Waits while every connection is in use.
  void Use(const Database::Work& work);
  // Closes every connection, those in use as they come back.
  void Close();

 private:
  static constexpr int kSize = 8;

  std::pair<std::unique_ptr<Sql>, int> Borrow();
  void Return(std::unique_ptr<Sql> sql, int generation);

  const Opener open_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<Sql>> idle_;
  int lent_ = 0;
  int generation_ = 0;  // of the connections that may go back to `idle_`
};

}  // namespace tarnwick::server
