/*
 * Checks the small helpers that the rest of the game builds on: enum and JSON reading, text and
 * player names, random draws, sums that cannot overflow, and the separation of games. They are
 * called directly with edge cases, and no test relies on another. The weighted draws and the last
 * test create a Runtime first, because what they use belongs to the current one.
 */
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/enums.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/core/saturating.h"
#include "platform/core/shown_name.h"
#include "platform/core/text.h"

namespace tarnwick {
namespace {

// With None at -1, Apple is 0 and Pear is 1, so 7 stands for no fruit.
enum class Fruit { None = -1, Apple, Pear };
BOOST_DESCRIBE_ENUM(Fruit, None, Apple, Pear)

TEST(Enums, ParsesExactNamesAndNumbers) {
  EXPECT_EQ(Enums::Parse<Fruit>("Pear"), Fruit::Pear);
  EXPECT_EQ(Enums::Parse<Fruit>("-1"), Fruit::None);
  // A number without an enumerator is parsed all the same, so a caller that needs a real value has
  // to ask IsDefined. Its name is then its digits.
  EXPECT_FALSE(Enums::IsDefined(Enums::Parse<Fruit>("7")));
  EXPECT_EQ(Enums::Name(Enums::Parse<Fruit>("7")), "7");
  // Wrong capitals, nothing at all, trailing characters and a number too large for an int are all
  // refused.
  for (const char* text : {"pear", "", "1x", "99999999999"}) {
    EXPECT_EQ(Enums::TryParse<Fruit>(text), std::nullopt) << text;
    EXPECT_THROW(Enums::Parse<Fruit>(text), DataError) << text;
  }
}

TEST(Json, RefusesHostileText) {
  // The brackets balance, so depth is the one thing wrong with this text. A parser that recursed
  // without a limit could run out of stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text : {deep, std::string("{"), std::string("1e999")}) {
    EXPECT_THROW(ParseJson(text), DataError);
  }
  // The same brackets inside a string are fine: nesting is limited, not the number of brackets.
  EXPECT_TRUE(ParseJson(R"("\")" + deep + '"').is_string());
}

TEST(Json, ReadsReceivedValuesOfTheWrongKindAsNone) {
  // The large number is 2^64 - 1, beyond a signed 64-bit integer. The count is text, yet it still
  // reads as -12.
  const Json value =
      ParseJson(R"({"text":"a","count":"-12","large":18446744073709551615,"half":1.5,"list":[1]})");
  EXPECT_EQ(TextOf(MemberOf(value, "text")), "a");
  EXPECT_EQ(IntegerOf(MemberOf(value, "count")), -12);
  EXPECT_EQ(IntegerOf(MemberOf(value, "list").at(0)), 1);
  for (const char* name : {"text", "large", "half", "list", "absent"}) {
    EXPECT_EQ(IntegerOf(MemberOf(value, name)), std::nullopt) << name;
  }
  EXPECT_EQ(TextOf(MemberOf(value, "half")), std::nullopt);
  // Asking a list for a named member gives null instead of throwing, so lookups can be chained on
  // received data.
  EXPECT_TRUE(MemberOf(MemberOf(value, "list"), "text").is_null());
}

TEST(Text, WorksOnCharactersAndSurvivesBadBytes) {
  // The first three letters take two bytes each in UTF-8, so a cut after three bytes would split
  // the second one.
  EXPECT_EQ(FirstCharacters("żółw", 3), "żół");
  EXPECT_EQ(ToUpper("żółw"), "ŻÓŁW");
  // The last byte opens a two-byte sequence that never ends, and becomes one replacement
  // character.
  EXPECT_EQ(DecodeUtf8("a\xC5"), U"a\uFFFD");
}

// The server's tests read the same table, so the game refuses what the server would.
TEST(ShownName, RefusesWhatTheServerRefusesAndTrimsAsItDoes) {
  std::ifstream file(TARNWICK_NAME_CASES);
  const auto table = nlohmann::json::parse(file);
  for (const auto& entry : table.at("cases")) {
    const std::string name = entry.at(0);
    const std::string verdict = entry.at(1);
    if (verdict == "refused") {
      EXPECT_NE(ProblemWith(name), NameProblem::None) << testing::PrintToString(name);
      continue;
    }
    EXPECT_EQ(ProblemWith(name), NameProblem::None) << testing::PrintToString(name);
    // The verdict is "refused", "taken", "kept" or the trimmed name itself. A name that is "taken"
    // is checked for problems but not for trimming.
    if (verdict != "taken") {
      EXPECT_EQ(WithoutBlanksAround(name), verdict == "kept" ? name : verdict);
    }
  }
  EXPECT_EQ(ProblemWith(""), NameProblem::ShowsNothing);
  // A blank braille pattern and a lone combining accent are characters, yet they show nothing
  // readable. Below, the override of the writing direction is invisible but changes how a name
  // looks.
  EXPECT_EQ(ProblemWith("\u2800\u0301"), NameProblem::ShowsNothing);
  EXPECT_EQ(ProblemWith("Ann\u202E"), NameProblem::HidesSomething);
}

TEST(ShownName, ACutLeavesNoJoinerWithNothingToJoin) {
  // Seven code points: four for "Ann ", then a woman, a joiner and a laptop. A cut at six would
  // end on the joiner, so that goes too and five remain.
  const std::string coder = "Ann \U0001F469\u200D\U0001F4BB";
  EXPECT_EQ(NameCut(coder, 6), "Ann \U0001F469");
  EXPECT_EQ(NameCut(coder, 7), coder);
  EXPECT_EQ(ProblemWith(NameCut(coder, 6)), NameProblem::None);
}

TEST(Random, IntegerRangesExcludeTheUpperBound) {
  Random random(5);
  std::set<int> seen;
  // The range holds three values, so 200 draws leave practically no chance of missing one, and the
  // fixed seed repeats the same draws.
  for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(3, 3), 3);
}

// A running total equal to the draw takes it, so the last of equal weights is never drawn.
TEST(Random, DrawsByWeightWithTheGreaterOrEqualRule) {
  const Runtime runtime({.seed = 3});
  struct Case {
    std::vector<int> weights;
    std::set<std::optional<std::size_t>> drawn;
  };
  // Weights 2, 0, 3 have running totals 2, 2, 5. Draws of 0 to 2 take the first, 3 and 4 the
  // third, and the second is never reached. A sum of zero or less draws nothing.
  const std::vector<Case> cases = {
      {{1, 1, 1}, {0, 1}},       {{0, 1}, {0}},        {{2, 0, 3}, {0, 2}},
      {{-3, 1}, {std::nullopt}}, {{}, {std::nullopt}},
  };
  for (const Case& test : cases) {
    std::set<std::optional<std::size_t>> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(DrawByWeight(test.weights));
    EXPECT_EQ(drawn, test.drawn) << testing::PrintToString(test.weights);
  }
}

TEST(Saturating, SumsStopAtTheEndsOfTheRange) {
  using Long = std::numeric_limits<std::int64_t>;
  using Int = std::numeric_limits<int>;
  EXPECT_EQ(SaturatingAdd64(Long::max(), 1), Long::max());
  EXPECT_EQ(SaturatingAdd64(Long::min(), -1), Long::min());
  EXPECT_EQ(SaturatingAdd64(Long::max(), Long::min()), -1);
  EXPECT_EQ(SaturatingAdd(Int::max(), 1), Int::max());
  EXPECT_EQ(SaturatingAdd(Long::max(), Long::min()), -1);
  // Each argument is brought into the range of an int before the sum. Adding first and limiting
  // afterwards would give the minimum itself, without the 5.
  EXPECT_EQ(SaturatingAdd(Long::min(), 5), Int::min() + 5);
}

TEST(Runtime, KeepsTwoGamesApart) {
  struct Counter {
    int value = 0;
  };
  Runtime first;
  RuntimeState<Counter>().value = 1;
  Prefs().SetInt("key", 1);
  const int firstDraw = RandomRange(0, 1'000'000);

  // Creating a Runtime makes it the current one, so the state and preferences look empty. Its
  // random numbers start over with the same first draw.
  Runtime second;
  EXPECT_EQ(RuntimeState<Counter>().value, 0);
  EXPECT_FALSE(Prefs().HasKey("key"));
  EXPECT_EQ(RandomRange(0, 1'000'000), firstDraw);

  // Going back finds the first game's state as it was left.
  first.MakeCurrent();
  EXPECT_EQ(RuntimeState<Counter>().value, 1);
}

}  // namespace
}  // namespace tarnwick
