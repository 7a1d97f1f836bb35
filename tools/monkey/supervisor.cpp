/*
 * Forks, lets the child do the work, and judges it by its exit status. An exception becomes a
 * message and a failing status, while a crash ends the child alone. The parent survives both and
 * can still print the seed.
 */
#include "monkey/supervisor.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick {
namespace {

int StatusOf(const std::function<void()>& work) {
  try {
    work();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace

bool Supervise(std::uint64_t seed, const std::function<void()>& work) {
  // Otherwise the child would inherit unwritten output and print it a second time.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::exit(StatusOf(work));
  }
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && status == 0) return true;
  if (WIFSIGNALED(status))
    fmt::print(stderr, "The game crashed: {}\n", strsignal(WTERMSIG(status)));
  fmt::print(stderr, "Failed with --seed {}\n", seed);
  return false;
}

}  // namespace tarnwick
