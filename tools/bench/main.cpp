// Times the engine, the saving of progress, the table and whole screens painted in software.
#include <cstdlib>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // The library lists its flags and ends the program; this says first what the program is.
    if (std::string_view(argv[i]) == "--help") {
      fmt::print(
          "Times what Tarnwick costs: its engine, saving, the table and whole screens.\n"
          "Usage: tarnwick-bench [BENCHMARK-FLAG]...\n\n");
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
