#include "server/storage/database.h"

#include <filesystem>

#include "server/storage/connection_pool.h"
#include "server/storage/group_commit.h"
#include "server/storage/schema.h"

namespace tarnwick::server {
namespace {

class SqliteDatabase final : public Database {
 public:
  explicit SqliteDatabase(const std::string& file)
      : writer_(OpenWriter(file)),
        readers_([file] { return std::make_unique<Sql>(Dialect::Sqlite, file); }) {}

  void Read(const Work& work) override { readers_.Use(work); }
  void Write(const Work& work) override { writer_.Write(work); }

 private:
  static std::unique_ptr<Sql> OpenWriter(const std::string& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    auto sql = std::make_unique<Sql>(Dialect::Sqlite, file);
    sql->Find<std::string>("PRAGMA journal_mode = WAL");
    sql->Execute("PRAGMA synchronous = FULL");
    sql->Execute("PRAGMA foreign_keys = ON");
    return sql;
  }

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
  if (location.starts_with("postgresql://") || location.starts_with("postgres://")) {
    database = std::make_unique<PostgresDatabase>(location);
  } else {
    database = std::make_unique<SqliteDatabase>(location);
  }
  database->Write(UpgradeSchema);
  return database;
}

}  // namespace tarnwick::server
