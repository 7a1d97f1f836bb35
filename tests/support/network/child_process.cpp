/*
 * Forks and runs a program with its output sent to a file in a temporary folder, and keeps its
 * process id only until it has been waited for.
 */
#include "support/network/child_process.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick {

ChildProcess::ChildProcess(std::vector<std::string> command, int killSignal)
    : killSignal_(killSignal) {
  // execvp needs a null pointer after the last argument, which the extra element supplies.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
  const int output =
      open((folder_.Path() / "output").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
  if (output < 0) throw std::runtime_error("Cannot keep the output of " + command[0]);
  id_ = fork();
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, killSignal);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
  }
  close(output);
  // A failed fork leaves -1 in id_, but no destructor runs after this throw, so Kill never signals
  // with it.
  if (id_ < 0) throw std::runtime_error("Cannot start " + command[0]);
}

std::string ChildProcess::Output() const {
  std::ifstream file(folder_.Path() / "output");
  return {std::istreambuf_iterator<char>(file), {}};
}

void ChildProcess::Wait() {
  int status = -1;
  // Clearing id_ keeps a later Kill from signalling an id that the system may have reused.
  if (id_ != 0) waitpid(std::exchange(id_, 0), &status, 0);
  if (status != 0) throw std::runtime_error("A program failed: " + Output());
}

void ChildProcess::Kill() {
  if (id_ == 0) return;
  kill(id_, killSignal_);
  waitpid(std::exchange(id_, 0), nullptr, 0);
}

void ChildProcess::Freeze() const {
  if (id_ == 0) return;
  kill(id_, SIGSTOP);
  // WUNTRACED makes this return once the process has stopped.
  waitpid(id_, nullptr, WUNTRACED);
}

}  // namespace tarnwick
