#include "platform/desktop/system/sqlite_preferences.h"

#include <stdexcept>

#include <sqlite3.h>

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
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void Bind(const Statement& statement, int index, int value) {
  Check(sqlite3_bind_int(statement.get(), index, value));
}

void Bind(const Statement& statement, int index, const std::string& text) {
  Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8));
}

std::string UriOf(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const unsigned char byte : file.string()) uri += fmt::format("%{:02X}", byte);
  return uri;
}

}  // namespace

class SqlitePreferences::Database {
 public:
  Database(const std::filesystem::path& file, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    connection_.reset(connection);
    Check(result);
  }

  void Run(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, {}, {})); }

  void RollBack() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, {}, {}); }

  Entries ReadAll() {
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (TextColumn(verdict, 0) != "ok") throw SqliteError(SQLITE_CORRUPT);

    Entries entries;
    const Statement row = Prepare("SELECT key, value FROM preferences");
    while (Check(sqlite3_step(row.get())) == SQLITE_ROW) {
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

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

SqlitePreferences::SqlitePreferences(std::filesystem::path file, LogSink& log)
    : file_(std::move(file)), log_(log) {
  try {
    try {
      Open();
    } catch (const SqliteError& error) {
      if (!error.IsDamage()) throw;
      SetAside();
      Open();
    }
  } catch (const std::exception& error) {
    log_.Write(LogLevel::Error, fmt::format("Progress will not be saved: cannot write {}: {}",
                                            file_.string(), error.what()));
    ReadWithoutWriting();
  }
}

SqlitePreferences::~SqlitePreferences() = default;

void SqlitePreferences::Save() { commitDue_ = flushDue_ = true; }

void SqlitePreferences::OnChanged(std::string_view key) {
  changed_.emplace(key);
  commitDue_ = true;
}

void SqlitePreferences::Commit() {
  if (!std::exchange(commitDue_, false) || !database_) return;
  try {
    Write();
    failing_ = false;
  } catch (const SqliteError& error) {
    // The keys stay noted, so the next change tries all of them again.
    database_->RollBack();
    if (std::exchange(failing_, true)) return;
    log_.Write(LogLevel::Error,
               fmt::format("Progress cannot be saved to {}: {}", file_.string(), error.what()));
  }
}

void SqlitePreferences::Open() {
  auto database = std::make_unique<Database>(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Deleted values are overwritten, because older editions kept a password here.
  database->Run(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  Restore(database->ReadAll());
  database_ = std::move(database);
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
    log_.Write(LogLevel::Info, fmt::format("No progress can be read either: {}", error.what()));
  }
}

void SqlitePreferences::SetAside() {
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file_.string(), number);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string part = file_.string() + suffix;
    if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + suffix);
  }
  log_.Write(LogLevel::Error,
             fmt::format("The saved progress is damaged. It is kept as {}", aside));
}

void SqlitePreferences::Write() {
  if (!changed_.empty()) {
    database_->Run(flushDue_ ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    database_->Run("BEGIN");
    for (const std::string& key : changed_) {
      const auto entry = All().find(key);
      database_->Store(key, entry != All().end() ? &entry->second : nullptr);
    }
    database_->Run("COMMIT");
    changed_.clear();
    unflushed_ = !flushDue_;
  } else if (unflushed_) {
    database_->Run("PRAGMA wal_checkpoint");
    unflushed_ = false;
  }
  flushDue_ = false;
}

}  // namespace tarnwick
