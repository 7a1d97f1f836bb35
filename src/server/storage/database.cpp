#include "server/storage/database.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <shared_mutex>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "server/storage/connection_pool.h"
#include "server/storage/group_commit.h"
#include "server/storage/schema.h"

namespace tarnwick::server {
namespace {

// SQLite's header, and as many pages as it counts, so that a file still being copied into place is
// not taken for a database.
bool IsDatabaseFile(const std::string& path) {
  std::array<unsigned char, 100> header{};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return false;
  const auto number = [&](std::size_t at, std::size_t bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = at; i < at + bytes; ++i) value = value << 8 | header[i];
    return value;
  };
  const std::uint64_t pageSize = number(16, 2) == 1 ? 65536 : number(16, 2);
  // The count is kept only by versions that also write where it is valid.
  if (number(24, 4) != number(92, 4)) return true;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return !error && size >= pageSize * number(28, 4);
}

// Only a start may create the file. SQLite would create it whenever it opens one that is missing,
// so it is created here, and every connection opened later must find the same file.
void CreateFile(const std::string& file) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor >= 0) {
    close(descriptor);
  } else if (errno != EEXIST) {
    throw DatabaseError(fmt::format("Cannot create {}: {}", file, std::strerror(errno)));
  }
}

class SqliteDatabase final : public Database {
 public:
  explicit SqliteDatabase(const std::string& file)
      : file_(file),
        folder_(std::filesystem::absolute(file).parent_path()),
        writer_([this] { return Expected(OpenWriter(file_)); }),
        readers_([this] { return Expected(std::make_unique<Sql>(Dialect::Sqlite, file_)); }) {
    std::filesystem::create_directories(folder_);
    CreateFile(file_);
    attached_ = FileAt(file_);
  }

  void Read(const Work& work) override {
    const auto attached = WhileAttached();
    readers_.Use(work);
  }

  // SQLite shares what it knows of a file among the connections to it, so a fresh writer sees
  // that the file is writable again only once none of the old ones is left.
  void Write(const Work& work) override {
    const auto attached = WhileAttached();
    try {
      writer_.Write(work);
    } catch (const DatabaseError& error) {
      if (error.OfStorage()) readers_.Close();
      throw;
    }
  }

  // A page that is rewritten in place needs no new space, so a small write can succeed where the
  // next large one fails.
  bool HasRoom() const override {
    struct statvfs space{};
    if (statvfs(folder_.c_str(), &space) != 0) return true;  // the write will say what is wrong
    // Root may use what the file system keeps back from others.
    const auto blocks = geteuid() == 0 ? space.f_bfree : space.f_bavail;
    return blocks * space.f_frsize >= kRoomForAWrite;
  }

  bool IsInDoubt() override {
    const std::shared_lock lock(attachment_);
    return !IsAttached();
  }

 private:
  // The largest publication, 64 KiB of JSON, adds some 180 KiB to the log and the tables.
  static constexpr std::uintmax_t kRoomForAWrite = 256 * 1024;

  static std::unique_ptr<Sql> OpenWriter(const std::string& file) {
    auto sql = std::make_unique<Sql>(Dialect::Sqlite, file);
    sql->Find<std::string>("PRAGMA journal_mode = WAL");
    sql->Execute("PRAGMA synchronous = FULL");
    sql->Execute("PRAGMA foreign_keys = ON");
    return sql;
  }

  bool IsAttached() const { return attached_ && FileAt(file_) == attached_; }

  DatabaseError Gone() const {
    return DatabaseError(
        fmt::format("The database file {} is no longer the one that the server opened", file_),
        DatabaseError::Cause::Outage);
  }

  // The path may have changed between the check and the opening.
  std::unique_ptr<Sql> Expected(std::unique_ptr<Sql> sql) const {
    if (sql->File() != attached_) throw Gone();
    return sql;
  }

  // Held by reads and writes while they last, so that none is under way while the connections to
  // a file that is gone are closed.
  std::shared_lock<std::shared_mutex> WhileAttached() {
    std::shared_lock shared(attachment_);
    if (IsAttached()) return shared;
    shared.unlock();
    {
      const std::scoped_lock exclusive(attachment_);
      if (!IsAttached()) Reattach();
    }
    shared.lock();
    if (!IsAttached()) throw Gone();
    return shared;
  }

  // Nothing of the old file goes into the one now at the path, which is taken up as a start would.
  void Reattach() {
    Detach();
    if (!IsDatabaseFile(file_)) throw Gone();
    attached_ = FileAt(file_);
    try {
      writer_.Write(UpgradeSchema);
    } catch (const DatabaseError& error) {
      Detach();
      throw DatabaseError(error.what(), DatabaseError::Cause::Outage);
    }
  }

  void Detach() {
    if (!std::exchange(attached_, std::nullopt)) return;
    readers_.Close();
    writer_.Close();
  }

  const std::string file_;
  const std::filesystem::path folder_;
  std::shared_mutex attachment_;
  std::optional<FileId> attached_;  // of the file that the connections are to; none while gone
  GroupCommit writer_;
  ConnectionPool readers_;
};

// PostgreSQL groups concurrent commits by itself.
class PostgresDatabase final : public Database {
 public:
  explicit PostgresDatabase(const std::string& address)
      : readers_([address] { return Connect(address); }),
        writers_([address] { return Connect(address); }) {}

  void Read(const Work& work) override { readers_.Use(work); }
  void Write(const Work& work) override {
    writers_.Use([&](Sql& sql) { sql.Transaction([&] { work(sql); }); });
  }

 private:
  static std::unique_ptr<Sql> Connect(const std::string& address) {
    auto sql = std::make_unique<Sql>(Dialect::Postgres, address);
    sql->Execute("SET client_encoding = 'UTF8'");
    sql->Execute("SET client_min_messages = error");
    sql->Execute("SET lock_timeout = '10s'");
    return sql;
  }

  ConnectionPool readers_;
  ConnectionPool writers_;
};

}  // namespace

std::unique_ptr<Database> Database::Open(const std::string& location) {
  std::unique_ptr<Database> database;
  if (IsPostgresAddress(location)) {
    database = std::make_unique<PostgresDatabase>(location);
  } else {
    database = std::make_unique<SqliteDatabase>(location);
  }
  database->Write(UpgradeSchema);
  return database;
}

}  // namespace tarnwick::server
