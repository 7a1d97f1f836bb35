/*
 * Reads the command line, runs one of the three loads and prints its report as JSON. The address
 * is cut down to a port, and that is all the loads are given. The exit code tells a script whether
 * anything was lost.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "benchmarks.h"

namespace {

std::uint16_t LoopbackPort(std::string url) {
  if (url.ends_with('/')) url.pop_back();
  std::uint16_t port = 0;
  for (const std::string prefix : {"http://127.0.0.1:", "http://localhost:"}) {
    if (url.starts_with(prefix) && CLI::detail::lexical_cast(url.substr(prefix.size()), port)) {
      return port;
    }
  }
  throw std::runtime_error("--server must be http://127.0.0.1:PORT");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tarnwick::load;

  std::string server;
  int seconds = 10;
  int players = 16;
  // Zero means not asked for. The ranges below start at 1, so it cannot come from the command
  // line.
  int matches = 0;
  int signIns = 0;
  CLI::App app("Puts a tarnwick-server on this machine under load, and prints a line of JSON.",
               "tarnwick-load");
  app.add_option("--server", server, "http://127.0.0.1:PORT")->required();
  app.add_option("--seconds", seconds, "How long to measure")->check(CLI::Range(1, 600));
  auto& kind = *app.add_option_group("Load", "Publications, unless another is named");
  kind.add_option("--players", players, "Publish as this many")->check(CLI::Range(1, 256));
  kind.add_option("--sign-ins", signIns, "Sign in this many at once")->check(CLI::Range(1, 256));
  kind.add_option("--matches", matches, "Play this many matches")->check(CLI::Range(1, 12000));
  // At most one of the three may be given, so the choice below never has to weigh two.
  kind.require_option(0, 1);
  CLI11_PARSE(app, argc, argv);

  try {
    const Run run{LoopbackPort(server), std::chrono::seconds(seconds)};
    const Json report = matches   ? Matches(run, matches)
                        : signIns ? SignInBurst(run, signIns)
                                  : Publications(run, players);
    std::cout << report << '\n';
    // The report of a sign-in burst has no "lost", which counts as none.
    return report.value("lost", 0) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "tarnwick-load: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
