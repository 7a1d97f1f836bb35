#include <array>
#include <cstdio>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "platform/core/json.h"
#include "platform/core/text.h"

namespace tarnwick {
namespace {

struct Outcome {
  std::string output;
  int status = 0;
};

Outcome SelfPlay(const std::string& options) {
  FILE* program = popen(("'" TARNWICK_SELFPLAY "' " + options + " 2>&1").c_str(), "r");
  Outcome outcome;
  std::array<char, 65536> buffer;
  while (const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), program)) {
    outcome.output.append(buffer.data(), size);
  }
  const int status = pclose(program);
  outcome.status = WEXITSTATUS(status);
  return outcome;
}

TEST(SelfPlayTool, ASeedGivesTheSameTraceEveryTime) {
  const std::string options = "--variant CutThroat --games 1 --trace --seed ";
  const std::string trace = SelfPlay(options + "3").output;
  EXPECT_TRUE(trace == SelfPlay(options + "3").output);
  EXPECT_FALSE(trace == SelfPlay(options + "4").output);

  const auto lines = Split(Trim(trace), '\n');
  EXPECT_FALSE(ParseJson(lines.front()).contains("move"));
  EXPECT_EQ(ParseJson(lines.at(1))["move"]["$type"], "DealMove");
  EXPECT_TRUE(ParseJson(lines.back()).contains("winner"));
}

TEST(SelfPlayTool, ABadOptionIsNamedAndExitsWithTwo) {
  for (const std::string option : {"--variant Snap", "--games 0", "--seed -1", "--fast"}) {
    const Outcome outcome = SelfPlay(option);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.output, testing::HasSubstr(option.substr(0, option.find(' '))));
  }
}

}  // namespace
}  // namespace tarnwick
