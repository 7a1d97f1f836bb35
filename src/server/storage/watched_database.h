// A database that remembers whether its last write failed, so that an operator's health check
// can tell a full disk, a read-only file or a database that cannot be reached from a server that
// works. It logs when the database becomes unreachable and when it is back.
#pragma once

#include <mutex>
#include <optional>
#include <utility>

#include "server/storage/database.h"
#include "server/support/time.h"

namespace tarnwick::server {

class WatchedDatabase final : public Database {
 public:
  WatchedDatabase(Database& database, Clock clock)
      : database_(database), clock_(std::move(clock)) {}

  void Read(const Work& work) override;
  void Write(const Work& work) override;
  bool HasRoom() const override { return database_.HasRoom(); }
  bool IsInDoubt() override { return database_.IsInDoubt(); }

  // False while the disk is nearly full, and while the last write failed unless a write tried now
  // succeeds. A database in doubt is tried too. Tries at most once a second, so that checks in a
  // hurry cost little.
  bool IsWritable();

 private:
  void Remember(std::optional<Instant> failure, const DatabaseError* error = nullptr);

  Database& database_;
  const Clock clock_;
  std::mutex mutex_;
  std::optional<Instant> failedAt_;
  Instant checkedAt_;
  bool unreachable_ = false;
};

}  // namespace tarnwick::server
