#include "server/storage/watched_database.h"

#include <chrono>
#include <string>

#include <spdlog/spdlog.h>

#include "server/support/error_log.h"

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

// A read that fails for its statement says nothing of the database.
void WatchedDatabase::Read(const Work& work) {
  try {
    database_.Read(work);
  } catch (const DatabaseError& error) {
    if (error.IsOutage()) Remember(clock_.now(), &error);
    throw;
  }
}

// A refusal is no failure of the database's: only its own errors count.
void WatchedDatabase::Write(const Work& work) {
  try {
    database_.Write(work);
  } catch (const DatabaseError& error) {
    Remember(clock_.now(), &error);
    throw;
  }
  Remember(std::nullopt);
}

bool WatchedDatabase::IsWritable() {
  if (!HasRoom()) return false;
  {
    const std::scoped_lock lock(mutex_);
    const Instant now = clock_.now();
    if (failedAt_) {
      if (now < *failedAt_ + kCheckInterval) return false;
      // Those who ask meanwhile wait for the next second, not for this check.
      failedAt_ = now;
    } else if (now < checkedAt_ + kCheckInterval || !database_.IsInDoubt()) {
      return true;
    }
    checkedAt_ = now;
  }
  try {
    Write([this](Sql& sql) { TouchCheckRow(sql, clock_.unixTime()); });
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

// Each request that fails for an outage is answered as such, so only its start and end are logged.
void WatchedDatabase::Remember(std::optional<Instant> failure, const DatabaseError* error) {
  bool began = false;
  bool ended = false;
  {
    const std::scoped_lock lock(mutex_);
    failedAt_ = failure;
    if (error && error->IsOutage()) {
      began = !std::exchange(unreachable_, true);
    } else if (!failure) {
      ended = std::exchange(unreachable_, false);
    }
  }
  if (began) ErrorLog::Shared().Write(error->what());
  if (ended) spdlog::info("The database takes writes again");
}

}  // namespace tarnwick::server
