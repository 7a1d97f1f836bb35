/*
 * Starts the server: sets up logging and the process, reads the settings and serves until Serve
 * returns. An exception from either of those two is logged and becomes a failing exit status.
 */
#include <csignal>
#include <cstdlib>
#include <exception>
#include <variant>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include "server/net/server.h"
#include "server/settings.h"

int main(int argc, char** argv) {
  using namespace tarnwick::server;

  spdlog::set_default_logger(spdlog::stderr_logger_mt("server"));
  spdlog::set_pattern("%Y-%m-%d %T.%e %l: %v");
  // By default, writing to a connection that the other side has closed would end the whole
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  // The database is nobody else's business.
  umask(S_IRWXG | S_IRWXO);
  try {
    const auto settings = ReadSettings(argc, argv);
    if (const auto* exit = std::get_if<ExitStatus>(&settings)) return exit->code;
    Serve(std::get<Settings>(settings));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    spdlog::critical("{}", error.what());
    return EXIT_FAILURE;
  }
}
