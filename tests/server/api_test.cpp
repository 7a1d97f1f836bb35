// What depends on the passing of time. The rest is tested from outside, by test_*.py.
#include "server/api/api.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/support/crypto.h"

namespace tarnwick::server {
namespace {

using namespace std::chrono_literals;

class ApiOverTime : public testing::Test {
 protected:
  // Removes the database with its folder, whose random name keeps tests that run side by side
  // apart.
  ~ApiOverTime() override { std::filesystem::remove_all(folder_); }

  // Calls the handler directly, with no network between, so a test is held up by nothing but its
  // own clock.
  Response Post(const std::string& path, const Json& body) {
    return api_.Handle({.method = "POST", .path = path, .body = body.dump()});
  }

  int CountTokens() {
    int count = 0;
    // COUNT yields a row even for an empty table, so there is a value to dereference.
    database_->Read([&](Sql& sql) { count = *sql.Find<int>("SELECT COUNT(*) FROM tokens"); });
    return count;
  }

  // Both clocks given to the Api read this one value, so they cannot drift apart, and time passes
  // only when a test changes it.
  std::chrono::milliseconds time_{0};
  const std::filesystem::path folder_ = testing::TempDir() + "tarnwick-" + RandomHex(8);
  const std::unique_ptr<Database> database_ = Database::Open(folder_ / "server.db");
  Api api_{{},
           *database_,
           {[this] { return Instant(time_); },
            [this] { return std::chrono::duration_cast<std::chrono::seconds>(time_).count(); }}};
};

TEST_F(ApiOverTime, ATokenLastsADayAndIsThenTidiedAway) {
  const Response login = Post("/v1/login/anonymous", {{"installationId", NewToken()}});
  const Request read{.method = "GET",
                     .path = "/v1/profile",
                     .token = TextMember(ParseObject(login.body), "token")};
  time_ = 24h - 1s;
  // Tidying a second early must leave the token alone.
  api_.Tidy();
  EXPECT_EQ(api_.Handle(read).status, 200);
  time_ = 24h;
  // Refused at exactly 24 hours and before the next tidying, so expiry does not depend on the row
  // being gone.
  EXPECT_EQ(api_.Handle(read).status, 401);
  api_.Tidy();
  EXPECT_EQ(CountTokens(), 0);
}

TEST_F(ApiOverTime, EvenTheRightPasswordWaitsAfterTenWrongOnes) {
  const Json right = {{"email", "ann@tarn.example"}, {"password", "the right one"}};
  // The different capitals show that failures count against the account, however its address is
  // written.
  const Json wrong = {{"email", "ANN@tarn.example"}, {"password", "a wrong one"}};
  Post("/v1/accounts", right);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Post("/v1/login/email", wrong).status, 401);
  EXPECT_EQ(Post("/v1/login/email", right).status, 429);
  time_ += 1min;
  EXPECT_EQ(Post("/v1/login/email", right).status, 200);
}

TEST_F(ApiOverTime, PublicationsPassInABurstThenFiveASecondButRepeatsAlways) {
  const auto signIn = [&] {
    const Response login = Post("/v1/login/anonymous", {{"installationId", NewToken()}});
    return TextMember(ParseObject(login.body), "token");
  };
  const std::string ann = signIn();
  const std::string bob = signIn();
  const auto publish = [&](const std::string& token, int key) {
    return api_.Handle({.method = "POST",
                        .path = "/v1/functions/updatePlayerStatistics",
                        .body = R"({"statistics": [{"name": "Games", "value": 1}]})",
                        .token = token,
                        .idempotencyKey = std::to_string(key)});
  };
  // The clock stands still, so nothing is added to the allowance of 100 while it is used up.
  for (int key = 0; key < 100; ++key) ASSERT_EQ(publish(ann, key).status, 200) << key;
  EXPECT_EQ(publish(ann, 100).status, 429);
  // Keys start at 0, so key 7 was the eighth publication and its stored answer says version 8. A
  // repeat is answered even when the allowance is spent.
  EXPECT_EQ(publish(ann, 7).body, R"({"Statistics.Version":8})");
  // Each player has a burst of their own.
  for (int key = 0; key < 100; ++key) ASSERT_EQ(publish(bob, key).status, 200) << key;
  EXPECT_EQ(publish(bob, 100).status, 429);
  time_ += 200ms;
  // Five a second is one every 200 ms, so one passes and the next does not. Key 100 was refused
  // before: a refusal is not kept as the answer to its key.
  EXPECT_EQ(publish(ann, 100).status, 200);
  EXPECT_EQ(publish(ann, 101).status, 429);
}

}  // namespace
}  // namespace tarnwick::server
