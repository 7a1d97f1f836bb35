// A program that runs beside a test, and never outlives it.
#pragma once

#include <csignal>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/files/temporary_folder.h"

namespace tarnwick {

class ChildProcess {
 public:
  // A program with children of its own needs a gentler signal, to take them along.
  explicit ChildProcess(std::vector<std::string> command, int killSignal = SIGKILL);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Kill(); }

  // Its standard output and error so far.
  std::string Output() const;
  // Throws, with the output, unless it ends well.
  void Wait();
  void Kill();
  // It stays connected, but does nothing any more.
  void Freeze() const;

 private:
  TemporaryFolder folder_;
  const int killSignal_;
  pid_t id_ = 0;
};

}  // namespace tarnwick
