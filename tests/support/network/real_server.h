// A tarnwick-server of the test's own: on a free port of this machine, with an empty database.
#pragma once

#include <string>
#include <vector>

#include "support/files/temporary_folder.h"
#include "support/network/child_process.h"

namespace tarnwick {

class RealServer {
 public:
  // Returns once it is ready. The options are added to its command line.
  explicit RealServer(const std::vector<std::string>& options = {});

  const std::string& Url() const { return url_; }
  ChildProcess& Process() { return process_; }

  void SetRemoteConfig(const std::string& json) const;
  // Runs SQL on its database, and returns the first column.
  std::vector<std::string> Query(const std::string& sql) const;

 private:
  std::vector<std::string> Command(const std::vector<std::string>& options) const;

  TemporaryFolder folder_;
  ChildProcess process_;
  std::string url_;
};

}  // namespace tarnwick
