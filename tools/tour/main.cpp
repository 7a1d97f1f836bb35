// Walks the real game headless and writes a picture of each screen and dialog.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "chapters.h"

int main(int argc, char** argv) {
  using namespace tarnwick;
  std::filesystem::path folder;
  std::vector<int> size{1920, 1080};
  std::vector<std::string> only;
  CLI::App parser("Writes a picture of each of Tarnwick's screens and dialogs.", "tarnwick-tour");
  parser.add_option("--out", folder, "The folder for the pictures")->type_name("DIR")->required();
  // "1280x720" is split at the x into 1280 and 720, and the range holds for both numbers.
  parser.add_option("--size", size, "The screen's size (1920x1080)")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(320, 8192))
      ->option_text("WxH");
  // Given a map, the check compares with its keys.
  parser.add_option("--only", only, "These chapters only")->check(CLI::IsMember(kChapters));
  try {
    parser.parse(argc, argv);
    const Tour tour(folder, Vec2(size[0], size[1]));
    // The map sets the order, whatever the command line says: "store" and "menu" run as menu, then
    // store. An exception in one chapter ends the whole tour.
    for (const auto& [name, walk] : kChapters) {
      if (only.empty() || std::ranges::find(only, name) != only.end()) walk(tour);
    }
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    return parser.exit(error) == 0 ? EXIT_SUCCESS : 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarnwick-tour: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
