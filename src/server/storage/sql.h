// One connection to either kind of database. A statement is a literal and its values are bound.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace soci {
class session;
}

namespace tarnwick::server {

// The text holds no bound value.
class DatabaseError : public std::runtime_error {
 public:
  enum class Cause {
    Statement,
    // The file or its disk failed rather than the statement, as when it was read-only: a
    // connection opened later may find the cause gone.
    Storage,
    // The database cannot be reached, or its file is no longer at its path: it may be back later.
    Outage,
  };

  explicit DatabaseError(const std::string& text, Cause cause = Cause::Statement)
      : std::runtime_error(text), cause_(cause) {}

  bool OfStorage() const { return cause_ == Cause::Storage; }
  bool IsOutage() const { return cause_ == Cause::Outage; }

 private:
  Cause cause_;
};

// Which file a path names, so that one put in place of another can be told from it.
struct FileId {
  std::uint64_t device;
  std::uint64_t inode;
  bool operator==(const FileId&) const = default;
};

std::optional<FileId> FileAt(const std::string& path);

// Made at compile time only, so nothing that a client sends can become SQL.
struct Statement {
  consteval Statement(const char* literal) : text(literal) {}
  const char* text;
};

enum class Dialect { Sqlite, Postgres };

// A URI or libpq's `key=value` settings, rather than a file. No file's name may hold a `=`, so that
// an address with a slip in it is refused rather than taken for one.
bool IsPostgresAddress(const std::string& location);

// Placeholders (:name) take the values in order. Columns are std::string or integers, never null.
class Sql {
 public:
  Sql(Dialect dialect, const std::string& location);
  ~Sql();

  Dialect GetDialect() const { return dialect_; }
  // SQLite's file, as it was when this connection opened it.
  const std::optional<FileId>& File() const { return file_; }
  // True when PostgreSQL has spoken or hung up since the last statement, which it does unasked
  // only when it ends the connection.
  bool WasDropped() const;

  template <class... Values>
  void Execute(Statement statement, const Values&... values) {
    Rows<>(statement, values...);
  }

  template <class... Columns, class... Values>
  std::vector<std::tuple<Columns...>> Rows(Statement statement, const Values&... values) {
    const std::array<Value, sizeof...(Values)> bound{Value(values)...};
    std::vector<std::tuple<Columns...>> rows;
    for (const Row& row : Run(statement, bound, sizeof...(Columns))) {
      [[maybe_unused]] auto cell = row.begin();
      rows.push_back(std::tuple<Columns...>{Convert<Columns>(*cell++)...});
    }
    return rows;
  }

  // The only column of the first row.
  template <class Column, class... Values>
  std::optional<Column> Find(Statement statement, const Values&... values) {
    auto rows = Rows<Column>(statement, values...);
    if (rows.empty()) return std::nullopt;
    return std::get<0>(std::move(rows.front()));
  }

  // False when the database refused it.
  bool Attempt(Statement statement);

  // Commits what `work` did, or rolls it back and passes its exception on.
  template <class Work>
  void Transaction(Work&& work) {
    Begin();
    try {
      std::forward<Work>(work)();
      Execute("COMMIT");
    } catch (const DatabaseError&) {
      // A full disk, for one, ends the transaction itself, and then the rollback's complaint
      // would hide what went wrong.
      Attempt("ROLLBACK");
      throw;
    } catch (...) {
      Execute("ROLLBACK");
      throw;
    }
  }

 private:
  using Value = std::variant<long long, std::string>;
  using Row = std::vector<std::string>;
  class Prepared;

  template <class Column>
  static Column Convert(const std::string& cell) {
    if constexpr (std::is_integral_v<Column>) {
      return static_cast<Column>(std::stoll(cell));
    } else {
      return cell;
    }
  }

  void Begin();
  std::vector<Row> Run(Statement statement, std::span<const Value> values, std::size_t columns);

  void LetGoOfMovedFile();

  Dialect dialect_;
  std::string location_;
  std::optional<FileId> file_;
  std::unique_ptr<soci::session> session_;
  std::unordered_map<const char*, std::unique_ptr<Prepared>> prepared_;
};

}  // namespace tarnwick::server
