// The server's database, SQLite or PostgreSQL, for any number of threads.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/storage/sql.h"

namespace tarnwick::server {

class Database {
 public:
  using Work = std::function<void(Sql&)>;

  // `location` is a file, or a PostgreSQL URI or `key=value` settings. Creates and upgrades the
  // tables.
  static std::unique_ptr<Database> Open(const std::string& location);

  virtual ~Database() = default;

  // Never waits for a write.
  virtual void Read(const Work& work) = 0;
  // One transaction, on disk when this returns. If `work` throws, nothing has changed.
  virtual void Write(const Work& work) = 0;
  // False while the disk holds too little for the largest write. Only a file on this machine
  // can tell; PostgreSQL's server answers for its own disk.
  virtual bool HasRoom() const { return true; }
  // True while the database may have failed where no request has seen it: always for one that
  // runs apart from this process, and for a file once its path names another.
  virtual bool IsInDoubt() { return true; }
};

}  // namespace tarnwick::server
