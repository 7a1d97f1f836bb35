#include "server/storage/connection_pool.h"

namespace tarnwick::server {

void ConnectionPool::Use(const Database::Work& work) {
  std::unique_ptr<Sql> sql = Borrow();
  try {
    if (!sql) sql = open_();
    work(*sql);
  } catch (const DatabaseError&) {
    Return(nullptr);
    throw;
  } catch (...) {
    Return(std::move(sql));
    throw;
  }
  Return(std::move(sql));
}

// Null when the borrower has to open a new one.
std::unique_ptr<Sql> ConnectionPool::Borrow() {
  std::unique_lock lock(mutex_);
  returned_.wait(lock, [this] { return lent_ < kSize; });
  ++lent_;
  if (idle_.empty()) return nullptr;
  auto sql = std::move(idle_.back());
  idle_.pop_back();
  return sql;
}

// Null stands for one that failed. The database may have restarted, so the idle ones go with it.
void ConnectionPool::Return(std::unique_ptr<Sql> sql) {
  const std::scoped_lock lock(mutex_);
  if (sql) {
    idle_.push_back(std::move(sql));
  } else {
    idle_.clear();
  }
  --lent_;
  returned_.notify_one();
}

}  // namespace tarnwick::server
