// Plays the whole game headless and at random, until something breaks or the time is up.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "monkey/romp.h"
#include "monkey/supervisor.h"

int main(int argc, char** argv) {
  using namespace tarnwick;
  std::uint64_t seed = 1;
  double minutes = 60;
  bool talks = false;
  CLI::App parser("Plays Tarnwick at random, to see whether anything breaks.", "tarnwick-monkey");
  parser.add_option("--seed", seed, "The same seed repeats a run (1)")->option_text("S");
  parser.add_option("--minutes", minutes, "How long, in virtual time (60)")
      ->check(CLI::PositiveNumber)
      ->option_text("M");
  parser.add_flag("--trace", talks, "Print everything that is done to the game");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return parser.exit(error) == 0 ? EXIT_SUCCESS : 2;
  }

  // A crash must not take the end of the trace with it.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const bool passed = Supervise(seed, [&] {
    Romp romp(seed, talks);
    romp.Run(minutes);
    fmt::print("{}\n", romp.GetFindings().Summary());
  });
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
