// libFuzzer's way in, and two options of our own: --replay-seeds and --write-seeds FOLDER.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzzer.h"

namespace {

void WriteSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int number = 0;
  for (const std::string& seed : tarnwick::fuzz::Seeds()) {
    std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::vector<std::string_view> arguments(*argv + 1, *argv + *argc);
  if (arguments.size() == 1 && arguments[0] == "--replay-seeds") {
    for (const std::string& seed : tarnwick::fuzz::Seeds()) tarnwick::fuzz::Run(seed);
    std::exit(EXIT_SUCCESS);
  }
  if (arguments.size() == 2 && arguments[0] == "--write-seeds") {
    WriteSeeds(arguments[1]);
    std::exit(EXIT_SUCCESS);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarnwick::fuzz::Run({reinterpret_cast<const char*>(data), size});
  return 0;
}
