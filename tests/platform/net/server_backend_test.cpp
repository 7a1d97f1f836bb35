/*
 * Drives a real server process through ServerBackend and checks both the answers that come back
 * and, by SQL, what the server has stored. A request is started with an answer object to fill, and
 * From then waits on the client it is given until that answer has come. The fixture's answers are
 * shared between its helpers and the tests, so one is read before it is handed to another request.
 * Tests that need a second device or player build more clients on the same server, and those about
 * HTTPS put a TlsProxy in front of it.
 */
#include "platform/net/server_backend.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net/net_test_support.h"
#include "support/network/real_server.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using Amounts = Backend::Amounts;
using UserData = Backend::UserData;

constexpr const char* kEmail = "ann@tarn.example";
// The quotation mark must be escaped when the password is put into a JSON body, so a client that
// pasted it in raw would already fail to register.
constexpr const char* kPassword = "sw\"ordfish";

class RealBackend : public testing::Test {
 protected:
  // Leaves the backend signed in as the new player: a second call with another address moves the
  // same client to another account. The result is returned unchecked, because several tests want
  // its error.
  Result<Backend::Login> Register(ServerBackend& backend, const std::string& email = kEmail) {
    backend.Register(email, kPassword, login_);
    return login_.From(backend);
  }

  // The key makes the call repeatable: two calls with the same key count one game, while a new key
  // would count another.
  Result<Backend::FunctionResult> PublishGame(const std::string& key) {
    backend_.CallFunction(
        {"updatePlayerStatistics", R"({"statistics":[{"name":"Games","value":1}]})", key}, result_);
    return result_.From(backend_);
  }

  // Callers may dereference the result only where they expect success; the others test it or take
  // its Error().
  Result<Amounts> Statistics(ServerBackend& backend) {
    backend.GetStatistics(amounts_);
    return amounts_.From(backend);
  }

  // Declared before the client, which needs its URL to be built, and so destroyed after it.
  RealServer server_;
  ServerBackend backend_{server_.Url(), kPatient};
  Answer<> done_;
  Answer<Backend::Login> login_;
  Answer<Backend::FunctionResult> result_;
  Answer<Amounts> amounts_;
  Answer<UserData> data_;
};

TEST_F(RealBackend, WhatOneDevicePublishesAnotherFinds) {
  const std::string player = Register(backend_)->playerId;
  EXPECT_EQ(PublishGame("a")->json, R"({"Statistics.Version":1})");
  // The repeat gets the first call's answer again. Counted twice, it would say version 2 here, and
  // the other device would read 2 games below.
  EXPECT_EQ(PublishGame("a")->json, R"({"Statistics.Version":1})");
  backend_.CallFunction(
      {"updatePlayerItems", R"({"items":["Expert"],"currencies":[{"name":"CO","value":9}]})"},
      result_);
  EXPECT_TRUE(result_.From(backend_));
  backend_.CallFunction({"setPaidStatus"}, result_);
  EXPECT_TRUE(result_.From(backend_));
  backend_.UpdateDisplayName("7-Ann", done_);
  EXPECT_TRUE(done_.From(backend_));

  // The added slash must not double the one that begins each path; parsing drops it from the
  // prefix.
  ServerBackend other(server_.Url() + "/", kPatient);
  other.LoginWithEmail(kEmail, kPassword, login_);
  EXPECT_FALSE(login_.From(other)->newlyCreated);
  EXPECT_EQ(*Statistics(other), (Amounts{{"Games", 1}}));
  Answer<Backend::Inventory> inventory;
  other.GetInventory(inventory);
  const auto held = inventory.From(other);
  EXPECT_THAT(held->items, ElementsAre("Expert"));
  EXPECT_EQ(held->currencies, (Amounts{{"CO", 9}}));
  // A key without a value is left out of the answer instead of coming back empty, so three names
  // bring two entries. The version is 1 because the items were updated once.
  other.GetReadOnlyData({"PAID_USER", "Inventory.Version", "Absent"}, data_);
  EXPECT_EQ(*data_.From(other), (UserData{{"PAID_USER", "true"}, {"Inventory.Version", "1"}}));
  Answer<Backend::Profile> profile;
  other.GetProfile(player, profile);
  EXPECT_EQ(profile.From(other)->displayName, "7-Ann");

  // Written straight into the database, so the client has only to read and remove it. The SELECT
  // makes one row for each player, and here there is just one.
  server_.Query("INSERT INTO user_data SELECT id, 'COINS_AWARD', '25' FROM players");
  other.GetUserData(data_);
  EXPECT_EQ(*data_.From(other), (UserData{{"COINS_AWARD", "25"}}));
  other.RemoveUserData({"COINS_AWARD"}, done_);
  EXPECT_TRUE(done_.From(other));
}

TEST_F(RealBackend, RefusalsBringTheServersCodeAndWords) {
  Register(backend_);
  backend_.UpdateDisplayName("7-Ann", done_);
  done_.From(backend_);
  // The client now acts for a second player, so the same name is asked for by someone who does not
  // hold it.
  Register(backend_, "bob@tarn.example");
  backend_.UpdateDisplayName("7-Ann", done_);
  const ServiceError taken = done_.From(backend_).Error();
  EXPECT_EQ(taken.code, Backend::kNameNotAvailable);
  EXPECT_EQ(taken.message, "That name is not available.");
  EXPECT_TRUE(taken.refused);

  // These reach their operations well formed, or the code would be another.
  constexpr int kNotOffered = 1010;
  backend_.LoginWithFacebook("token", login_);
  EXPECT_EQ(login_.From(backend_).Error().code, kNotOffered);
  backend_.LoginWithIdentityToken("connection", "token", login_);
  EXPECT_EQ(login_.From(backend_).Error().code, kNotOffered);
  backend_.SendRecoveryEmail(kEmail, done_);
  EXPECT_EQ(done_.From(backend_).Error().code, kNotOffered);
}

TEST_F(RealBackend, AnExpiredTokenIsRenewedButNeverForAnotherPlayer) {
  Register(backend_);
  // Every token is now out of date, so publishing works only if the client signs in again and
  // repeats the request. The statistics then show that the game was counted once.
  server_.Query("UPDATE tokens SET expires_at = 0");
  EXPECT_TRUE(PublishGame("a"));
  EXPECT_EQ(*Statistics(backend_), (Amounts{{"Games", 1}}));

  backend_.CallFunction({"deleteUser"}, result_);
  EXPECT_TRUE(result_.From(backend_));
  ServerBackend successor(server_.Url(), kPatient);
  // The same address and password now belong to a new player. Signing in again with them would
  // succeed, but would publish the old player's game to the successor's account, so the call has
  // to fail and the new statistics stay empty.
  Register(successor);
  EXPECT_FALSE(PublishGame("b"));
  EXPECT_EQ(*Statistics(successor), Amounts());
}

TEST_F(RealBackend, ARequestIsRetriedOnlyOnce) {
  Register(backend_);
  // The trigger spoils each token as it is issued, so the renewed one is refused like the first. A
  // client that went on renewing would never finish.
  server_.Query(
      "UPDATE tokens SET expires_at = 0; CREATE TRIGGER spoil AFTER INSERT ON tokens "
      "BEGIN UPDATE tokens SET expires_at = 0; END");
  EXPECT_FALSE(Statistics(backend_));
  // Registration and one renewal issue two tokens. Either count passes, whether or not the first
  // has been removed by now.
  EXPECT_THAT(server_.Query("SELECT COUNT(*) FROM tokens"), ElementsAre(testing::AnyOf("1", "2")));
}

TEST_F(RealBackend, OnlyTheLatestLoginOpensASession) {
  Register(backend_);
  PublishGame("a");
  Register(backend_, "bob@tarn.example");
  backend_.CheckPassword(kEmail, kPassword, done_);
  EXPECT_TRUE(done_.From(backend_));
  backend_.CheckPassword(kEmail, "not this", done_);
  EXPECT_FALSE(done_.From(backend_));
  // Bob has published nothing, so an empty answer shows that his session is still in use. Had
  // checking Ann's password switched to her account, this would hold her one game.
  EXPECT_EQ(*Statistics(backend_), Amounts());

  // Nothing is polled between these three calls, so both requests are still open when the session
  // ends. They must nevertheless be answered.
  backend_.GetStatistics(amounts_);
  backend_.LoginWithEmail(kEmail, kPassword, login_);
  backend_.SignOut();
  EXPECT_TRUE(amounts_.From(backend_));
  EXPECT_TRUE(login_.From(backend_));
  backend_.GetStatistics(amounts_);
  // Even an error known without asking the server is delivered by polling, never from inside the
  // call.
  EXPECT_FALSE(amounts_.HasCome());
  EXPECT_EQ(amounts_.From(backend_).Error().code, NetworkErrors::kNotSignedIn);
  // Each of the five logins was ended, the replaced and the checking ones too, and each token is
  // revoked only once what was sent with it has been answered.
  EXPECT_TRUE(PollUntil(backend_, [this] {
    return server_.Query("SELECT COUNT(*) FROM tokens") == std::vector<std::string>{"0"};
  }));
}

TEST_F(RealBackend, ASilentOrAbsentServerEndsTheRequestWithoutARefusal) {
  // A frozen process keeps its listening socket, so the request gets no answer and runs out of
  // time. Once the process is killed nothing listens there, which is a different error.
  server_.Process().Freeze();
  ServerBackend hasty(server_.Url(), {.request = std::chrono::milliseconds(50)});
  const ServiceError silent = Register(hasty).Error();
  server_.Process().Kill();
  const ServiceError absent = Register(backend_).Error();
  EXPECT_EQ(silent.code, NetworkErrors::kTimedOut);
  EXPECT_EQ(absent.code, NetworkErrors::kUnreachable);
  // Only an answer from the server can be a refusal, and neither request had one.
  EXPECT_FALSE(silent.refused || absent.refused);
}

TEST_F(RealBackend, NoPasswordTravelsInTheClearBeyondLoopback) {
  // This address would reach the server, but it is not known to stay on the machine.
  ServerBackend exposed("http://0.0.0.0" + server_.Url().substr(server_.Url().rfind(':')),
                        kPatient);
  EXPECT_EQ(Register(exposed).Error().code, NetworkErrors::kUnencrypted);
}

TEST_F(RealBackend, HttpsNeedsATrustedCertificateForTheRightName) {
  const TlsProxy proxy(server_.Url(), "localhost");
  ServerBackend unknownIssuer(proxy.Url(), kPatient);
  // This has to come before proxy.Trust() below, while the certificate's issuer is still unknown.
  EXPECT_EQ(Register(unknownIssuer).Error().code, NetworkErrors::kUntrusted);

  const TlsProxy impostor(server_.Url(), "other.example");
  // With the issuer trusted, only the name in the certificate is left to fail, both for a host
  // name and for a bare address.
  impostor.Trust();
  for (const char* host : {"localhost", "127.0.0.1"}) {
    ServerBackend wrongName(impostor.Url(host), kPatient);
    EXPECT_EQ(Register(wrongName).Error().code, NetworkErrors::kUntrusted) << host;
  }

  proxy.Trust();
  ServerBackend secure(proxy.Url(), kPatient);
  EXPECT_TRUE(Register(secure)->newlyCreated);
  EXPECT_TRUE(Statistics(secure));
}

TEST_F(RealBackend, AnAnswerThatMakesNoSenseIsAnError) {
  // The extra locations answer three paths in the server's place; other requests still reach it,
  // so registration works. 1e30 is valid JSON but far beyond a 64-bit integer.
  const TlsProxy proxy(server_.Url(), "localhost", R"(
      location /v1/statistics { return 200 '{"statistics":[{"name":"Games","value":1e30}]}'; }
      location /v1/user-data { return 200 '<html>'; }
      location /v1/recovery { return 404; })");
  proxy.Trust();
  ServerBackend backend(proxy.Url(), kPatient);
  Register(backend);
  EXPECT_EQ(Statistics(backend).Error().code, NetworkErrors::kBadAnswer);
  backend.GetUserData(data_);
  EXPECT_EQ(data_.From(backend).Error().code, NetworkErrors::kBadAnswer);
  backend.SendRecoveryEmail(kEmail, done_);
  // The bare 404 brings no words of the server's own, so the message is built from the status.
  EXPECT_EQ(done_.From(backend).Error().message, "The server is not available (404).");
}

TEST(ServerAddress, TakesHttpAndHttpsUrlsOnly) {
  // The host is put in lower case, the port follows from the scheme, and the slash at the end
  // goes.
  const auto address = ServerAddress::Parse("https://Play.Example/tarnwick/");
  EXPECT_EQ(std::tie(address.host, address.port, address.prefix),
            std::tuple("play.example", 443, "/tarnwick"));
  for (const char* url : {"http://localhost", "http://127.9.0.1:1", "http://[::1]:7531"}) {
    EXPECT_TRUE(ServerAddress::Parse(url).IsLoopback()) << url;
  }
  // Names that merely begin like a loopback one can resolve to any machine.
  for (const char* url : {"http://127.0.0.1.example", "http://localhost.example", "http://[::2]"}) {
    EXPECT_FALSE(ServerAddress::Parse(url).IsLoopback()) << url;
  }
  for (const char* url : {"", "localhost:80", "ftp://a", "http://", "http://a:", "http://a:65536",
                          "http://localhost:1@a", "http://a/\r\nX: y"}) {
    EXPECT_THROW(ServerAddress::Parse(url), DataError) << url;
  }
}

}  // namespace
}  // namespace tarnwick
