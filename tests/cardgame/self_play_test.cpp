/*
 * Runs the self-play program as a process of its own and judges it by its exit status and the text
 * it prints. SelfPlay passes the options through the shell and returns both; the tests then check
 * that a seed repeats its game, that bad options are refused by name, and that the play of each
 * variant at each difficulty still has the digest kept in kSignatures.
 */
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "cardgame/rules/game_configuration.h"
#include "platform/core/enums.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace tarnwick {
namespace {

struct Outcome {
  std::string output;
  int status = 0;
};

// TARNWICK_SELFPLAY must be a string literal, as it is joined to its neighbours at compile time.
// Its quotes keep a path with spaces whole, while the options stay unquoted so that the shell
// splits them; error output is merged into the same pipe.
Outcome SelfPlay(const std::string& options) {
  FILE* program = popen(("'" TARNWICK_SELFPLAY "' " + options + " 2>&1").c_str(), "r");
  Outcome outcome;
  std::array<char, 65536> buffer;
  while (const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), program)) {
    outcome.output.append(buffer.data(), size);
  }
  const int status = pclose(program);
  // pclose gives a wait status, not the exit code: an exit with 2 usually arrives as 512.
  outcome.status = WEXITSTATUS(status);
  return outcome;
}

TEST(SelfPlayTool, ASeedGivesTheSameTraceEveryTime) {
  const std::string options = "--variant CutThroat --games 1 --trace --seed ";
  const std::string trace = SelfPlay(options + "3").output;
  // EXPECT_TRUE keeps a mismatch from printing two whole traces, as EXPECT_EQ would.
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
    // Looks for the option without its value, so --games for "--games 0". Where there is no space,
    // find returns npos and --fast is looked for whole.
    EXPECT_THAT(outcome.output, testing::HasSubstr(option.substr(0, option.find(' '))));
  }
}

// What the computer players do in a thousand games of each variant, at each level from Easy to
// Expert, as a digest of every move. When the rules or the players are meant to play differently,
// put here the digests that the failures print.
const std::map<GameVariant, std::array<std::string_view, 4>> kSignatures = {
    {GameVariant::Regular,
     {"fc400f7b96f56661", "c086e41e0728e38b", "e4fac965b5372459", "fdba4d7dba74a86a"}},
    {GameVariant::CutThroat,
     {"77f75e1ce750eb0c", "2ce34c8f2bae77d9", "531d8c2bf1915d94", "afaf4031a307e24a"}},
    {GameVariant::NoElimination,
     {"74ad8eb430dfa282", "31f6069127cd1299", "16206f80e1b59d4f", "b744a92e581978a4"}},
    {GameVariant::Banking,
     {"68b7fae4a2f7f9e4", "5f2fe6919e0420df", "5567c159e9ef15be", "434dcdf08016a54e"}},
    {GameVariant::Switch,
     {"4775cc713322cde4", "2ec989a2b3c413c0", "914e98dc6bca00fe", "0d8ab03f3ee6e194"}},
};

using Players = std::tuple<GameVariant, Difficulty>;

class SelfPlaySignature : public testing::TestWithParam<Players> {};

TEST_P(SelfPlaySignature, AThousandGamesPlayAsBefore) {
  const auto [variant, difficulty] = GetParam();
  // Begins with the bare variant name, so it has to follow --variant at the end of the options.
  const std::string players = Enums::Name(variant) + " --difficulty " + Enums::Name(difficulty);
  const Outcome outcome = SelfPlay("--seed 1 --games 1000 --signature --variant " + players);
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const std::string signature = ParseJson(outcome.output)["signature"];
  // The difficulty is the index into the row, so Easy must be 0 and the levels must keep the order
  // of the columns. A variant without a row makes at() throw.
  EXPECT_EQ(signature, kSignatures.at(variant).at(static_cast<std::size_t>(difficulty)))
      << "The computer players play --variant " << players
      << " differently from before: " << outcome.output << "If that is meant, make " << signature
      << " its entry in kSignatures of tests/cardgame/self_play_test.cpp.";
}

INSTANTIATE_TEST_SUITE_P(Variants, SelfPlaySignature,
                         testing::Combine(testing::ValuesIn(Enums::Values<GameVariant>()),
                                          testing::ValuesIn(Enums::Values<Difficulty>())),
                         [](const auto& info) {
                           return Enums::Name(std::get<0>(info.param)) +
                                  Enums::Name(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace tarnwick
