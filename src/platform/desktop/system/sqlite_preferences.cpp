/*
 * Keeps the preferences in an SQLite file, which is read once at the start; from then on memory is
 * the authority. OnChanged notes keys, Save asks for a flush, and Commit writes what is noted in
 * one transaction, or tries again some calls later. Before a write the file's stamp is compared
 * with the last one seen. A file that is damaged or was changed by others is renamed, and a new
 * one is filled from memory.
 */
#include "platform/desktop/system/sqlite_preferences.h"

#include <stdexcept>

#include <sqlite3.h>
#include <sys/stat.h>

namespace tarnwick {
namespace {

struct SqliteError : std::runtime_error {
  explicit SqliteError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result) {}

  bool IsDamage() const {
    // A plain error, here, is a table that is not ours.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }

  int code;
};

int Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  throw SqliteError(result);
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string TextColumn(const Statement& row, int column) {
  // The text is fetched before its length, since fetching may convert it. Null becomes an empty
  // string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void Bind(const Statement& statement, int index, int value) {
  Check(sqlite3_bind_int(statement.get(), index, value));
}

void Bind(const Statement& statement, int index, const std::string& text) {
  // SQLITE_STATIC means that SQLite makes no copy, so the text must live until the statement has
  // run.
  Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8));
}

std::string UriOf(const std::filesystem::path& file) {
  std::string uri = "file:";
  // Every byte is escaped, so a ? or # in the path cannot end it early: /a becomes file:%2F%61.
  for (const unsigned char byte : file.string()) uri += fmt::format("%{:02X}", byte);
  return uri;
}

}  // namespace

class SqlitePreferences::Database {
 public:
  Database(const std::filesystem::path& file, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    // Even a failed open can leave a connection to close, so it is taken over before the check
    // throws.
    connection_.reset(connection);
    Check(result);
  }

  void Run(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, {}, {})); }

  // The result is ignored, for there may be no transaction to roll back.
  void RollBack() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, {}, {}); }

  Entries ReadAll() {
    // Gives the single row "ok" for a sound file, and otherwise stops at the first problem.
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (TextColumn(verdict, 0) != "ok") throw SqliteError(SQLITE_CORRUPT);

    Entries entries;
    const Statement row = Prepare("SELECT key, value FROM preferences");
    while (Check(sqlite3_step(row.get())) == SQLITE_ROW) {
      // The value column has no declared type, so each value comes back as the integer or text
      // that was bound.
      const bool isNumber = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
      entries[TextColumn(row, 0)] =
          isNumber ? Value(sqlite3_column_int(row.get(), 1)) : Value(TextColumn(row, 1));
    }
    return entries;
  }

  // No value deletes the key.
  void Store(const std::string& key, const Value* value) {
    const Statement statement = Prepare(value ? "REPLACE INTO preferences VALUES (?, ?)"
                                              : "DELETE FROM preferences WHERE key = ?");
    Bind(statement, 1, key);
    if (value) std::visit([&](const auto& content) { Bind(statement, 2, content); }, *value);
    Check(sqlite3_step(statement.get()));
  }

 private:
  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  // sqlite3_close refuses while statements are open. Those above are local to their methods and
  // end before it.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

SqlitePreferences::SqlitePreferences(std::filesystem::path file, LogSink& log)
    : file_(std::move(file)), log_(log) {
  try {
    try {
      Open();
    } catch (const SqliteError& error) {
      // Anything else, such as a folder that cannot be written, is no reason to move the file
      // away.
      if (!error.IsDamage()) throw;
      SetAside();
      Open();
    }
  } catch (const std::exception& error) {
    log_.Write(LogLevel::Error, fmt::format("Progress will not be saved: cannot write {}: {}",
                                            file_.string(), error.what()));
    // The failure is logged already, so the next failed commit stays quiet.
    failing_ = true;
    ReadWithoutWriting();
  }
  stamp_ = StampOfFile();
}

SqlitePreferences::~SqlitePreferences() {
  // Closing moves the last changes into the file, which must still be the one that holds them.
  if (database_ && StampOfFile() != stamp_) {
    // Attempt finds the same mismatch, sets the file aside and writes everything anew. A wait left
    // from an earlier failure must not hold this up.
    commitDue_ = true;
    retryIn_ = 0;
    Commit();
  }
}

void SqlitePreferences::Save() { commitDue_ = flushDue_ = true; }

void SqlitePreferences::OnChanged(std::string_view key) {
  changed_.emplace(key);
  commitDue_ = true;
  // A new change is tried at the next Commit, without sitting out the wait.
  retryIn_ = 0;
}

void SqlitePreferences::Commit() {
  if (!commitDue_) return;
  // Counts calls, not time: from 3, two calls return and the third tries.
  if (retryIn_ > 0) --retryIn_;
  if (retryIn_ > 0) return;
  // Cleared before the attempt, because Failed sets it again.
  commitDue_ = false;
  try {
    Attempt();
    failing_ = false;
  } catch (const std::exception& error) {
    Failed(error);
  }
  // Our own writes change the stamp too, and must not look like another's next time.
  if (database_) stamp_ = StampOfFile();
}

void SqlitePreferences::Attempt() {
  // SQLite goes on writing into a file that was truncated, overwritten or removed under it, and
  // the damage shows only at the next start. So a file changed since our last write counts as lost.
  if (database_ && StampOfFile() != stamp_) damaged_ = true;
  if (damaged_) {
    // The connection is closed before its files are renamed. If renaming throws, damaged_ stays
    // set and the next attempt starts here again.
    database_.reset();
    SetAside();
    damaged_ = false;
  }
  if (!database_ && !unreadFile_) Reconnect();
  if (database_) Write();
}

void SqlitePreferences::Failed(const std::exception& error) {
  // The keys stay noted, so that a later commit writes all of them.
  if (database_) database_->RollBack();
  const auto* sqlite = dynamic_cast<const SqliteError*>(&error);
  if (sqlite && sqlite->IsDamage()) damaged_ = true;
  commitDue_ = true;
  retryIn_ = kRetryEvery;
  // Only the first failure in a row is logged; a commit that succeeds clears the flag.
  if (std::exchange(failing_, true)) return;
  log_.Write(LogLevel::Error,
             fmt::format("Progress cannot be saved to {}: {}", file_.string(), error.what()));
}

std::unique_ptr<SqlitePreferences::Database> SqlitePreferences::Connect() const {
  auto database = std::make_unique<Database>(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Deleted values are overwritten, because older editions kept a password here.
  database->Run(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  return database;
}

void SqlitePreferences::Open() {
  auto database = Connect();
  Restore(database->ReadAll());
  // Kept only after all has been read. If reading throws, the connection closes and the file can
  // be set aside.
  database_ = std::move(database);
}

void SqlitePreferences::Reconnect() {
  database_ = Connect();
  // Memory holds all that was in the file and all that changed since, so all of it is written.
  for (const auto& entry : All()) changed_.emplace(entry.first);
  flushDue_ = true;
}

void SqlitePreferences::ReadWithoutWriting() {
  try {
    // Reading the write-ahead log takes files that may not be there and cannot be made. Without one
    // the database is complete in itself.
    const bool hasLog = std::filesystem::exists(file_.string() + "-wal");
    Restore(Database(UriOf(file_) + (hasLog ? "" : "?immutable=1"),
                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
                .ReadAll());
  } catch (const std::exception& error) {
    // Writing into a file that could not be read would lose what it holds.
    unreadFile_ = std::filesystem::exists(file_);
    log_.Write(LogLevel::Info, fmt::format("No progress can be read either: {}", error.what()));
  }
}

void SqlitePreferences::SetAside() {
  std::string aside;
  // Takes the first free number: with damaged-1 there, it is damaged-2.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file_.string(), number);
  }
  if (!std::filesystem::exists(file_)) {
    log_.Write(LogLevel::Error, "The saved progress has gone. It is written again");
  } else {
    log_.Write(LogLevel::Error,
               fmt::format("The saved progress is damaged. It is kept as {}", aside));
  }
  // The three belong together. A log left behind would lie beside the new database under its name.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string part = file_.string() + suffix;
    if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + suffix);
  }
}

void SqlitePreferences::Write() {
  if (!changed_.empty()) {
    // SQLite does not let this be changed inside a transaction, so it comes before BEGIN.
    database_->Run(flushDue_ ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    database_->Run("BEGIN");
    for (const std::string& key : changed_) {
      const auto entry = All().find(key);
      // A key that is no longer in memory was removed, and null deletes it from the file.
      database_->Store(key, entry != All().end() ? &entry->second : nullptr);
    }
    database_->Run("COMMIT");
    // Only after COMMIT, so that a failure before it leaves the keys for the next attempt.
    changed_.clear();
    unflushed_ = !flushDue_;
  } else if (unflushed_) {
    // Nothing new to write, but an earlier commit at NORMAL may not have reached the disk. The
    // checkpoint syncs the log and moves it into the file.
    database_->Run("PRAGMA wal_checkpoint");
    unflushed_ = false;
  }
  flushDue_ = false;
}

std::optional<SqlitePreferences::Stamp> SqlitePreferences::StampOfFile() const {
  struct stat status{};
  // A missing file gives nullopt, which differs from any stamp, so a file that has gone counts as
  // changed.
  if (stat(file_.c_str(), &status) != 0) return std::nullopt;
  return Stamp{.device = status.st_dev,
               .inode = status.st_ino,
               .size = status.st_size,
               .modified = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

}  // namespace tarnwick
