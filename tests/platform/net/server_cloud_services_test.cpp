/*
 * Runs ServerCloudServices against a real server: anonymous sign-in, remote configuration and the
 * queue of analytics events. Each client is initialized with an environment before it signs in,
 * and everything after that moves only while it is polled. What the client reports is compared
 * with the rows in the server's database.
 */
#include "platform/net/server_cloud_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/net/net_test_support.h"
#include "support/network/real_server.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class RealCloud : public testing::Test {
 protected:
  static std::string SignIn(ServerCloudServices& cloud) {
    Answer<> done;
    cloud.Initialize("production", done);
    EXPECT_TRUE(done.From(cloud));
    cloud.SignInAnonymously(done);
    EXPECT_TRUE(done.From(cloud));
    return cloud.PlayerId();
  }

  // A failed fetch raises the signal too, with the default values, so this returns in either case.
  // The handler writes to a local variable and must be disconnected before that goes out of scope.
  RemoteConfig Fetch() {
    std::optional<RemoteConfig> config;
    auto connection = cloud_.ConfigFetched.connect([&](const RemoteConfig& got) { config = got; });
    cloud_.FetchConfig("production");
    PollUntil(cloud_, [&] { return config.has_value(); });
    connection.disconnect();
    return config.value();
  }

  Runtime runtime_;
  RealServer server_;
  ServerCloudServices cloud_{server_.Url(), kPatient};
};

TEST_F(RealCloud, AnInstallationKeepsItsIdentityAndSharesItWithNoOther) {
  const std::string player = SignIn(cloud_);
  ServerCloudServices nextRun(server_.Url(), kPatient);
  EXPECT_EQ(SignIn(nextRun), player);
  // The new Runtime takes over from the fixture's while it lives, so the same client now finds no
  // identity of its own and gets a new one. Equal seeds must not lead to equal identities.
  const Runtime otherDeviceWithTheSameSeed;
  EXPECT_NE(SignIn(nextRun), player);
}

TEST_F(RealCloud, RemoteValuesKeepTheirTypesAndAFailedFetchIsTheDefault) {
  // Nobody has signed in yet, so this fetch fails.
  EXPECT_EQ(Fetch().origin, RemoteConfig::Origin::Default);
  SignIn(cloud_);
  server_.SetRemoteConfig(R"({"Int": 1400, "Flag": true, "Text": "é", "Object": {"minimum": "7"},
                              "Huge": 18446744073709551615})");
  const RemoteConfig config = Fetch();
  EXPECT_EQ(config.origin, RemoteConfig::Origin::Remote);
  EXPECT_EQ(config.GetInt("Int"), 1400);
  // 18446744073709551615 is the largest unsigned 64-bit number; it does not fit and reads as 0
  // instead of wrapping round to -1.
  EXPECT_EQ(config.GetInt("Huge"), 0);
  EXPECT_TRUE(config.GetBool("Flag"));
  EXPECT_EQ(config.GetString("Text"), "é");
  EXPECT_EQ(config.GetString("Object"), R"({"minimum":"7"})");
  server_.Process().Kill();
  EXPECT_EQ(Fetch().origin, RemoteConfig::Origin::Default);
}

TEST_F(RealCloud, ABoundedNumberOfEventsWaitsForCollectionToStart) {
  for (std::int64_t i = 0; i < 600; ++i) cloud_.RecordEvent({"Level", {{"n", i}, {"as", "text"}}});
  SignIn(cloud_);
  // Gives the client time to send something too early, before the table is checked.
  Fetch();
  EXPECT_THAT(server_.Query("SELECT COUNT(*) FROM analytics_events"), ElementsAre("0"));

  cloud_.StartDataCollection();
  PollUntil(cloud_, [&] { return cloud_.WaitingEvents() == 0; });
  const auto stored =
      server_.Query("SELECT environment || name || parameters FROM analytics_events");
  ASSERT_EQ(stored.size(), ServerCloudServices::kMaxWaitingEvents);
  // The events were numbered from 0, so 499 is the 500th: the queue keeps the earliest and drops
  // those that come when it is full.
  EXPECT_EQ(stored.back(), R"(productionLevel{"as":"text","n":499})");
}

// A still screen polls only when it has to: the client says when its batch is due, and what is left
// at the end is sent as the game closes.
TEST_F(RealCloud, SaysWhenEventsAreDueAndSendsTheLastOnesAtTheEnd) {
  SignIn(cloud_);
  cloud_.StartDataCollection();
  EXPECT_EQ(cloud_.SecondsUntilDue(), std::nullopt);
  cloud_.RecordEvent({"First", {}});
  // With no batch sent before it, the first event is due at once.
  EXPECT_THAT(cloud_.SecondsUntilDue(), testing::Optional(0.0));
  PollUntil(cloud_, [&] { return cloud_.WaitingEvents() == 0; });
  EXPECT_EQ(cloud_.SecondsUntilDue(), std::nullopt);

  cloud_.RecordEvent({"Last", {}});
  // The next batch has to keep its distance from the last, up to two seconds. The lower bound
  // leaves room for the time that has passed since.
  EXPECT_THAT(cloud_.SecondsUntilDue(),
              testing::Optional(testing::AllOf(testing::Gt(1.0), testing::Le(2.0))));
  // No polling follows, so the events must have been delivered by the time this returns; the ten
  // seconds limit the wait.
  cloud_.SendWaitingEvents(std::chrono::seconds(10));
  EXPECT_EQ(cloud_.WaitingEvents(), 0U);
  EXPECT_THAT(server_.Query("SELECT name FROM analytics_events ORDER BY rowid"),
              ElementsAre("First", "Last"));
}

}  // namespace
}  // namespace tarnwick
