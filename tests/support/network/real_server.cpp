/*
 * Starts the server program on a database and a settings file in its own folder, and learns the
 * URL from what it prints.
 */
#include "support/network/real_server.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <sqlite3.h>

#include "support/network/waiting.h"

namespace tarnwick {
namespace {

// SQLite calls this once for each row. A null becomes an empty string, and returning zero lets the
// query go on.
int AppendFirstColumn(void* column, int, char** values, char**) {
  static_cast<std::vector<std::string>*>(column)->emplace_back(values[0] ? values[0] : "");
  return 0;
}

}  // namespace

// folder_ is declared before process_, so Command can already use it here.
RealServer::RealServer(const std::vector<std::string>& options) : process_(Command(options)) {
  std::string output;
  // Stopping at a line end keeps the URL from being read half written.
  WaitUntil([&] { return (output = process_.Output()).ends_with('\n'); });
  const auto start = output.find("http://");
  if (start == std::string::npos) throw std::runtime_error("The server did not start: " + output);
  url_ = output.substr(start, output.find('\n', start) - start);
}

void RealServer::SetRemoteConfig(const std::string& json) const {
  std::ofstream(folder_.Path() / "remote.json") << json;
}

std::vector<std::string> RealServer::Query(const std::string& sql) const {
  sqlite3* opened = nullptr;
  sqlite3_open((folder_.Path() / "server.db").c_str(), &opened);
  // SQLite wants the handle closed even when opening failed. The message in the throw below is
  // copied before that happens.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
  // The wait for a locked database is given in milliseconds, here 120000.
  sqlite3_busy_timeout(opened, kPatience / std::chrono::milliseconds(1));
  std::vector<std::string> column;
  if (sqlite3_exec(opened, sql.c_str(), AppendFirstColumn, &column, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(opened));
  }
  return column;
}

std::vector<std::string> RealServer::Command(const std::vector<std::string>& options) const {
  SetRemoteConfig("{}");
  std::vector<std::string> command{TARNWICK_SERVER, "--listen=127.0.0.1:0",
                                   "--database=" + (folder_.Path() / "server.db").string(),
                                   "--remote-config=" + (folder_.Path() / "remote.json").string()};
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

}  // namespace tarnwick
