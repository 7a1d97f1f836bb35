#include "server/storage/connection_pool.h"

namespace tarnwick::server {

void ConnectionPool::Use(const Database::Work& work) {
  auto [sql, generation] = Borrow();
  try {
    // The database may have ended it meanwhile, as when it restarted.
    if (sql && sql->WasDropped()) sql.reset();
    if (!sql) sql = open_();
    work(*sql);
  } catch (const DatabaseError&) {
    Return(nullptr, generation);
    throw;
  } catch (...) {
    Return(std::move(sql), generation);
    throw;
  }
  Return(std::move(sql), generation);
}

void ConnectionPool::Close() {
  const std::scoped_lock lock(mutex_);
  idle_.clear();
  ++generation_;
}

// Null when the borrower has to open a new one.
std::pair<std::unique_ptr<Sql>, int> ConnectionPool::Borrow() {
  std::unique_lock lock(mutex_);
  returned_.wait(lock, [this] { return lent_ < kSize; });
  ++lent_;
  if (idle_.empty()) return {nullptr, generation_};
  auto sql = std::move(idle_.back());
  idle_.pop_back();
  return {std::move(sql), generation_};
}

// Null stands for one that failed. The database may have restarted, so the idle ones go with it.
// One from before Close() is closed instead.
void ConnectionPool::Return(std::unique_ptr<Sql> sql, int generation) {
  const std::scoped_lock lock(mutex_);
  if (!sql) {
    idle_.clear();
  } else if (generation == generation_) {
    idle_.push_back(std::move(sql));
  }
  --lent_;
  returned_.notify_one();
}

}  // namespace tarnwick::server
