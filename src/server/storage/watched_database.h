// A database that remembers whether its last write failed, so that an operator's health check
// can tell a full disk or a read-only file from a server that works.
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

  void Read(const Work& work) override { database_.Read(work); }
  void Write(const Work& work) override;
  bool HasRoom() const override { return database_.HasRoom(); }

  // False while the disk is nearly full, and while the last write failed unless a write tried now
  // succeeds. Tries at most once a second, so that checks in a hurry cost little.
  bool IsWritable();

 private:
  void Remember(std::optional<Instant> failure);

  Database& database_;
  const Clock clock_;
  std::mutex mutex_;
  std::optional<Instant> failedAt_;
};

}  // namespace tarnwick::server
