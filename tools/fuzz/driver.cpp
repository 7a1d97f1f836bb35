// libFuzzer's way in, and options of our own: --replay-seeds, --write-seeds FOLDER and --help.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "fuzzer.h"

namespace {

// Files are numbered from 1 in the order of Seeds, and a file that already has such a name is
// overwritten.
void WriteSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int number = 0;
  for (const std::string& seed : tarnwick::fuzz::Seeds()) {
    std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
  }
}

// libFuzzer passes over options with two dashes, and would start a search in place of this.
void PrintUsage(const std::string& program) {
  fmt::print(
      "Usage: {0} [LIBFUZZER-FLAG|CORPUS]...\n"
      "       {0} --replay-seeds\n"
      "       {0} --write-seeds FOLDER\n\n"
      "Searches for an input that breaks the code, starting from its seeds. --replay-seeds runs\n"
      "each seed once, --write-seeds writes them to FOLDER, and -help=1 lists libFuzzer's flags.\n",
      program);
}

}  // namespace

// Called by libFuzzer before it starts. Our own options do their work and exit here; returning 0
// lets the search go ahead with the arguments as they were.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::vector<std::string_view> arguments(*argv + 1, *argv + *argc);
  // Help wins wherever it stands among the arguments, while the two options below count only when
  // nothing else is given with them.
  if (std::ranges::find(arguments, "--help") != arguments.end()) {
    PrintUsage(std::filesystem::path(**argv).filename());
    std::exit(EXIT_SUCCESS);
  }
  if (arguments.size() == 1 && arguments[0] == "--replay-seeds") {
    // Nothing here catches an exception, so a seed that breaks a rule ends the program before it
    // can report success.
    for (const std::string& seed : tarnwick::fuzz::Seeds()) tarnwick::fuzz::Run(seed);
    std::exit(EXIT_SUCCESS);
  }
  if (arguments.size() == 2 && arguments[0] == "--write-seeds") {
    WriteSeeds(arguments[1]);
    std::exit(EXIT_SUCCESS);
  }
  return 0;
}

// The bytes belong to libFuzzer and have no terminating zero, so Run gets a view with a length
// that holds only during this call.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarnwick::fuzz::Run({reinterpret_cast<const char*>(data), size});
  return 0;
}
