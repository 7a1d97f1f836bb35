// The command line of tarnwick-selfplay.
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/core/enums.h"
#include "platform/core/text.h"
#include "self_play.h"

namespace tarnwick {
namespace {

// Differs from EXIT_FAILURE, which stands for output that could not be written.
constexpr int kBadUsage = 2;

// The check runs before `store`, so Enums::Parse is handed nothing but names from the list. The
// default is text for the help; the value itself stays what the caller put into `choice`.
template <class T>
void AddChoice(CLI::App& app, const std::string& name, T& choice, const std::string& help) {
  std::vector<std::string> names;
  for (const T value : Enums::Values<T>()) names.push_back(Enums::Name(value));
  const auto store = [&choice](const std::string& text) { choice = Enums::Parse<T>(text); };
  app.add_option_function<std::string>(name, store, help)
      ->check(CLI::IsMember(names))
      ->default_str(Enums::Name(choice));
}

// The library's own conversion would wrap a negative seed round and read "010" as octal.
template <class T>
void AddNumber(CLI::App& app, const std::string& name, T& number, T least,
               const std::string& help) {
  // The callback runs during parsing, after AddNumber has returned. It therefore copies the name
  // and the least value, while `number` refers to the caller's variable, which must still exist
  // then.
  const auto store = [&number, name, least](const std::string& text) {
    const auto parsed = ParseInteger<T>(text);
    if (!parsed || *parsed < least) {
      // Run catches this as a ParseError. With a least value of 1, "0" is refused here although it
      // is a number.
      throw CLI::ValidationError(name, fmt::format("{} is not a whole number from {} to {}", text,
                                                   least, std::numeric_limits<T>::max()));
    }
    number = *parsed;
  };
  app.add_option_function<std::string>(name, store, help)
      ->type_name("NUMBER")
      ->default_str(std::to_string(number));
}

int Run(int argc, char** argv) {
  SelfPlayOptions options;
  bool trace = false;
  bool signature = false;
  CLI::App app("Plays Tarnwick against itself: a random seat 0 and three computer players.",
               "tarnwick-selfplay");
  AddChoice(app, "--variant", options.variant, "The rules to play by");
  AddChoice(app, "--difficulty", options.difficulty, "The level of the computer players");
  AddNumber(app, "--games", options.games, 1, "How many games to play");
  // The type is spelled out because T is deduced from both the seed and the least value; a plain 0
  // would be an int and would not compile.
  AddNumber(app, "--seed", options.seed, std::uint64_t{0}, "The same seed gives the same games");
  auto* const traceFlag =
      app.add_flag("--trace", trace, "Print every move and board in place of the timings");
  // Both flags together are a usage error, so the choice of the report below never has to rank
  // them.
  app.add_flag("--signature", signature, "Print a digest of every move in place of the timings")
      ->excludes(traceFlag);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, but with an exit code of zero, and so
    // counts as success.
    return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kBadUsage;
  }
  (trace ? Trace : signature ? Signature : Benchmark)(options, std::cout);
  // The flush brings out a failed write, such as one to a full disk, while it can still change the
  // exit code.
  return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) { return tarnwick::Run(argc, argv); }
