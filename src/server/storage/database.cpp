#include "server/storage/database.h"

#include <cstdint>
#include <filesystem>

#include <sys/statvfs.h>
#include <unistd.h>

#include "server/storage/connection_pool.h"
#include "server/storage/group_commit.h"
#include "server/storage/schema.h"

namespace tarnwick::server {
namespace {

class SqliteDatabase final : public Database {
 public:
  explicit SqliteDatabase(const std::string& file)
      : folder_(std::filesystem::absolute(file).parent_path()),
        writer_([file] { return OpenWriter(file); }),
        readers_([file] { return std::make_unique<Sql>(Dialect::Sqlite, file); }) {}

  void Read(const Work& work) override { readers_.Use(work); }
  // SQLite shares what it knows of a file among the connections to it, so a fresh writer sees
  // that the file is writable again only once none of the old ones is left.
  void Write(const Work& work) override {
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

 private:
  // The largest publication, 64 KiB of JSON, adds some 180 KiB to the log and the tables.
  static constexpr std::uintmax_t kRoomForAWrite = 256 * 1024;

  static std::unique_ptr<Sql> OpenWriter(const std::string& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    auto sql = std::make_unique<Sql>(Dialect::Sqlite, file);
    sql->Find<std::string>("PRAGMA journal_mode = WAL");
    sql->Execute("PRAGMA synchronous = FULL");
    sql->Execute("PRAGMA foreign_keys = ON");
    return sql;
  }

  const std::filesystem::path folder_;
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
