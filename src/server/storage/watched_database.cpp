#include "server/storage/watched_database.h"

#include <chrono>

namespace tarnwick::server {
namespace {

constexpr auto kCheckInterval = std::chrono::seconds(1);

void TouchCheckRow(Sql& sql, UnixTime now) {
  sql.Execute(
      "INSERT INTO write_checks VALUES (1, :now) "
      "ON CONFLICT (id) DO UPDATE SET checked_at = excluded.checked_at",
      now);
}

}  // namespace

// A refusal is no failure of the database's: only its own errors count.
void WatchedDatabase::Write(const Work& work) {
  try {
    database_.Write(work);
  } catch (const DatabaseError&) {
    Remember(clock_.now());
    throw;
  }
  Remember(std::nullopt);
}

bool WatchedDatabase::IsWritable() {
  if (!HasRoom()) return false;
  {
    const std::scoped_lock lock(mutex_);
    if (!failedAt_) return true;
    if (clock_.now() < *failedAt_ + kCheckInterval) return false;
    // Those who ask meanwhile wait for the next second, not for this check.
    failedAt_ = clock_.now();
  }
  try {
    Write([this](Sql& sql) { TouchCheckRow(sql, clock_.unixTime()); });
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

void WatchedDatabase::Remember(std::optional<Instant> failure) {
  const std::scoped_lock lock(mutex_);
  failedAt_ = failure;
}

}  // namespace tarnwick::server
