#include "server/storage/sql.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "server/support/text.h"

namespace tarnwick::server {
namespace {

using Cause = DatabaseError::Cause;

// A connection keeps some of these for good: SQLite opens a file that it may not write read-only.
Cause SqliteCause(const soci::soci_error& error) {
  const auto* sqlite = dynamic_cast<const soci::sqlite3_soci_error*>(&error);
  if (!sqlite) return Cause::Statement;
  switch (sqlite->result() & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
      return Cause::Storage;
    default:
      return Cause::Statement;
  }
}

// SOCI declares SQLite's functions in a namespace of its own. Its libraries keep the types of their
// connections to themselves, which is what the sanitizer's check of the cast would need.
[[clang::no_sanitize("vptr")]] sqlite_api::sqlite3* Native(soci::session& session) {
  return static_cast<soci::sqlite3_session_backend*>(session.get_backend())->conn_;
}

[[clang::no_sanitize("vptr")]] PGconn* Connection(soci::session& session) {
  return static_cast<soci::postgresql_session_backend*>(session.get_backend())->conn_;
}

// A lost connection, and one that the server ends as it shuts down or restarts.
Cause PostgresCause(const soci::soci_error& error, soci::session& session) {
  if (PQstatus(Connection(session)) != CONNECTION_OK) return Cause::Outage;
  const auto* postgres = dynamic_cast<const soci::postgresql_soci_error*>(&error);
  const std::string state = postgres ? postgres->sqlstate() : "";
  return state.starts_with("08") || state.starts_with("57P") ? Cause::Outage : Cause::Statement;
}

// libpq's message for a connection that failed runs over several lines.
std::string OneLine(const std::string& text) {
  std::string line;
  std::istringstream words(text);
  for (std::string word; words >> word;) line += (line.empty() ? "" : " ") + word;
  return line;
}

// what() lists the bound values, and PostgreSQL quotes them after its first line.
DatabaseError WithoutValues(const soci::soci_error& error, Cause cause) {
  const std::string message = error.get_error_message();
  return DatabaseError("Database: " + message.substr(0, message.find_first_of("\n\"")), cause);
}

// SOCI splits an address at spaces and then at `=`, which mangles a plain URI and any quoted value.
// A URI of nothing but a query survives that, so libpq's reading of the address travels as one.
std::string ConnectionString(const std::string& address) {
  // libpq's own complaint may quote any part of the address, the password too.
  std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> parsed(
      PQconninfoParse(address.c_str(), nullptr), PQconninfoFree);
  if (!parsed) {
    throw DatabaseError(
        "The database address cannot be read: see that each quote is closed, that every "
        "setting is one that PostgreSQL knows (host, port, dbname, user, password, ...) and "
        "that a URI's special characters are percent-encoded");
  }
  // Never empty, so never without a `=`.
  std::string uri = "postgresql://?fallback_application_name=tarnwick-server";
  for (const PQconninfoOption* option = parsed.get(); option->keyword; ++option) {
    if (option->val) uri += fmt::format("&{}={}", option->keyword, PercentEncode(option->val));
  }
  return uri;
}

std::unique_ptr<soci::session> Connect(Dialect dialect, const std::string& location) {
  if (dialect == Dialect::Postgres) {
    return std::make_unique<soci::session>(*soci::factory_postgresql(), ConnectionString(location));
  }
  return std::make_unique<soci::session>(*soci::factory_sqlite3(),
                                         fmt::format("db=\"{}\" timeout=10", location));
}

}  // namespace

std::optional<FileId> FileAt(const std::string& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileId{status.st_dev, status.st_ino};
}

bool IsPostgresAddress(const std::string& location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://") ||
         location.find('=') != std::string::npos;
}

// SOCI binds by address, so a prepared statement owns the places of its values and columns.
class Sql::Prepared {
 public:
  Prepared(soci::session& session, Statement statement, std::span<const Value> values,
           std::size_t columns)
      : values_(values.begin(), values.end()), row_(columns), statement_(session) {
    for (Value& value : values_) {
      std::visit([this](auto& place) { statement_.exchange(soci::use(place)); }, value);
    }
    for (std::string& cell : row_) statement_.exchange(soci::into(cell));
    statement_.alloc();
    statement_.prepare(statement.text);
    statement_.define_and_bind();
  }

  std::vector<Row> Run(std::span<const Value> values) {
    std::ranges::copy(values, values_.begin());
    std::vector<Row> rows;
    for (bool more = statement_.execute(true); more && !row_.empty(); more = statement_.fetch()) {
      rows.push_back(row_);
    }
    return rows;
  }

 private:
  std::vector<Value> values_;
  Row row_;
  soci::statement statement_;
};

Sql::Sql(Dialect dialect, const std::string& location) : dialect_(dialect), location_(location) {
  try {
    session_ = Connect(dialect, location);
  } catch (const soci::soci_error& error) {
    throw DatabaseError(OneLine(error.get_error_message()),
                        dialect == Dialect::Postgres ? Cause::Outage : Cause::Statement);
  }
  // A database in memory has no file.
  if (dialect == Dialect::Sqlite && *sqlite_api::sqlite3_db_filename(Native(*session_), "main")) {
    // SQLite compares the path with the file that it opened, which makes sure that this is it.
    file_ = FileAt(location);
    int moved = 1;
    sqlite_api::sqlite3_file_control(Native(*session_), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    // Nothing has been read yet, so closing it touches no file.
    if (!file_ || moved) {
      throw DatabaseError("The database file moved as it was opened", Cause::Outage);
    }
  }
}

Sql::~Sql() {
  if (file_ && FileAt(location_) != file_) LetGoOfMovedFile();
}

bool Sql::WasDropped() const {
  if (dialect_ != Dialect::Postgres) return false;
  pollfd socket{.fd = PQsocket(Connection(*session_)), .events = POLLIN, .revents = 0};
  return poll(&socket, 1, 0) != 0;
}

// On closing, SQLite would copy its log into the file that it opened and delete whatever log is at
// the path now, which may be that of a file put in its place. The log is copied now instead, and
// emptied, so that a file that comes to the path cannot take it for its own. A connection that has
// not opened its log yet would open the one at the path, so it is only closed.
void Sql::LetGoOfMovedFile() {
  prepared_.clear();
  sqlite_api::sqlite3* native = Native(*session_);
  sqlite_api::sqlite3_file* log = nullptr;
  sqlite_api::sqlite3_file_control(native, "main", SQLITE_FCNTL_JOURNAL_POINTER,
                                   static_cast<void*>(&log));
  if (log && log->pMethods) {
    sqlite_api::sqlite3_wal_checkpoint_v2(native, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                          nullptr);
  }
  sqlite_api::sqlite3_db_config(native, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool Sql::Attempt(Statement statement) {
  try {
    Execute(statement);
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

void Sql::Begin() {
  // SQLite waits for the write lock only when it is asked for at the start.
  Execute(dialect_ == Dialect::Sqlite ? Statement("BEGIN IMMEDIATE") : Statement("BEGIN"));
}

std::vector<Sql::Row> Sql::Run(Statement statement, std::span<const Value> values,
                               std::size_t columns) {
  try {
    auto& prepared = prepared_[statement.text];
    if (!prepared) prepared = std::make_unique<Prepared>(*session_, statement, values, columns);
    return prepared->Run(values);
  } catch (const soci::soci_error& error) {
    prepared_.erase(statement.text);
    throw WithoutValues(error, dialect_ == Dialect::Postgres ? PostgresCause(error, *session_)
                                                             : SqliteCause(error));
  }
}

}  // namespace tarnwick::server
