#include "server/storage/sql.h"

#include <algorithm>

#include <fmt/format.h>
#include <libpq-fe.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <sqlite3.h>

#include "server/support/text.h"

namespace tarnwick::server {
namespace {

// A connection keeps some of these for good: SQLite opens a file that it may not write read-only.
bool IsOfStorage(const soci::soci_error& error) {
  const auto* sqlite = dynamic_cast<const soci::sqlite3_soci_error*>(&error);
  if (!sqlite) return false;
  switch (sqlite->result() & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
      return true;
    default:
      return false;
  }
}

// what() lists the bound values, and PostgreSQL quotes them after its first line.
DatabaseError WithoutValues(const soci::soci_error& error) {
  const std::string message = error.get_error_message();
  return DatabaseError("Database: " + message.substr(0, message.find_first_of("\n\"")),
                       IsOfStorage(error));
}

// SOCI splits an address at spaces and then at `=`, which mangles a plain URI and any quoted value.
// A URI of nothing but a query survives that, so libpq's reading of the address travels as one.
std::string ConnectionString(const std::string& address) {
  // libpq's own complaint would quote the address, with any password in it.
  std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> parsed(
      PQconninfoParse(address.c_str(), nullptr), PQconninfoFree);
  if (!parsed) throw DatabaseError("The database's address is malformed");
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

bool IsPostgresAddress(const std::string& location) {
  if (location.starts_with("postgresql://") || location.starts_with("postgres://")) return true;
  // A file's name is no list of libpq's settings, which is what parses here.
  if (location.find('=') == std::string::npos) return false;
  PQconninfoOption* parsed = PQconninfoParse(location.c_str(), nullptr);
  PQconninfoFree(parsed);
  return parsed != nullptr;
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

Sql::Sql(Dialect dialect, const std::string& location) : dialect_(dialect) {
  try {
    session_ = Connect(dialect, location);
  } catch (const soci::soci_error& error) {
    throw DatabaseError(error.get_error_message());
  }
}

Sql::~Sql() = default;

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
    throw WithoutValues(error);
  }
}

}  // namespace tarnwick::server
