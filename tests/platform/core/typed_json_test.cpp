/*
 * Writes a typed object to text, reads it back through a Reader, and then walks a table of wrong
 * reads whose error messages must match whole. Each test keeps its parsed document in a local that
 * outlives the readers made from it.
 */
#include "platform/core/typed_json.h"

#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tarnwick {
namespace {

using TypedJson::Reader;

TEST(TypedJson, TagsComeFirstAndWhatIsWrittenReadsBack) {
  Json json = TypedJson::Object("Wallet");
  json["coins"] = "5000000000";
  json["bets"] = TypedJson::List("List<Int32>", Json::array({3, -4}));
  const std::string text = WriteJson(json);
  EXPECT_EQ(text, R"({"$type":"Wallet","coins":"5000000000",)"
                  R"("bets":{"$type":"List<Int32>","$values":[3,-4]}})");

  const Json document = ParseJson(text);
  const Reader wallet = Reader(document).As("Wallet");
  // The coins were written as quoted digits, so Int64 has to read text; the value is also too
  // large for 32 bits.
  EXPECT_EQ(wallet["coins"].Int64(), 5'000'000'000);
  EXPECT_EQ(wallet["bets"].Elements("List<Int32>").at(1).Int(), -4);
  EXPECT_THAT(wallet.Members(), testing::ElementsAre(testing::Key("coins"), testing::Key("bets")));
}

TEST(TypedJson, AMismatchSaysWhereAndWhy) {
  // 3000000000 is above the largest Int32, 2147483647, and 18446744073709551615 is above the
  // largest signed 64-bit value, so each overflows the width it is read at below.
  const Json document = ParseJson(R"({"$type":"A","big":3000000000,"huge":18446744073709551615,
      "half":0.5,"list":{"$type":"L","$values":[1]},"bare":[1],"odd":{"$type":"L","$values":1}})");
  const Reader root(document, "a");
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { root.As("B"); }, "a is not of type B"},
      {[&] { root["none"]; }, "a has no member none"},
      {[&] { root["half"]["x"]; }, "a.half has no member x"},
      {[&] { root["big"].Int(); }, "a.big is out of range"},
      {[&] { root["huge"].Int64(); }, "a.huge is out of range"},
      {[&] { root["half"].Int(); }, "a.half is not an integer"},
      {[&] { root["bare"].Elements("L"); }, "a.bare is not of type L"},
      {[&] { root["odd"].Elements("L"); }, "a.odd is not a list"},
      {[&] { root["list"].Members(); }, "a.list is not an object"},
      {[&] { root["list"].Elements("L")[0].Text(); }, "a.list[0] is not a text"},
  };
  // The path in a message grows with each step: "a", then "a.list", then "a.list[0]".
  for (const auto& [read, reason] : cases) {
    EXPECT_THAT(read, testing::ThrowsMessage<DataError>(reason));
  }
}

}  // namespace
}  // namespace tarnwick
