// Requests to the server. Each step is "METHOD PATH[?QUERY] [IDEMPOTENCY-KEY]" and a body, sent
// with the token of the latest login. None may be answered with a failure of the server's own.
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "fuzzer.h"
#include "platform/core/text.h"
#include "script.h"
#include "server/api/api.h"
#include "server/storage/schema.h"

namespace tarnwick::fuzz {
namespace {

using namespace server;

// The one status that fails a run. Refusals with other codes are proper answers to odd requests.
constexpr int kInternalError = 500;

// Lives as long as one run, so each input starts from an empty database with the current schema.
class MemoryDatabase final : public Database {
 public:
  MemoryDatabase() {
    sql_.Execute("PRAGMA foreign_keys = ON");
    Write(UpgradeSchema);
  }

  void Read(const Work& work) override { work(sql_); }
  void Write(const Work& work) override {
    sql_.Transaction([&] { work(sql_); });
  }

 private:
  // A SQLite database in memory belongs to its connection, so reads and writes have to share this
  // one.
  Sql sql_{Dialect::Sqlite, ":memory:"};
};

// "GET /recover?token=ab%20c" becomes the method GET, the path /recover and the query
// token=ab%20c, which is passed on without being decoded.
Request ToRequest(const Step& step, const std::string& token) {
  auto words = Split(step.subject, ' ');
  // Makes sure that there is a method and a target to read, empty if need be. A third word stays
  // if there was one, and later words are ignored.
  words.resize(std::max<std::size_t>(words.size(), 2));
  // What follows a second question mark is dropped.
  const auto target = Split(words[1], '?');
  Request request{.method = std::string(words[0]),
                  .path = std::string(target.front()),
                  .query = std::string(target.size() > 1 ? target[1] : ""),
                  .body = step.text,
                  .token = token};
  if (words.size() > 2) request.idempotencyKey = words[2];
  return request;
}

// Identity tokens are taken apart, but there are no keys to be had for them.
Settings WithIssuer() { return {.identity = {"issuer", "game", "unsupported://keys"}}; }

}  // namespace

void Run(std::string_view input) {
  spdlog::set_level(spdlog::level::off);
  MemoryDatabase database;
  Api api(WithIssuer(), database);
  // Empty until an answer brings a token, so requests before a login are made without one.
  std::string token;
  for (const Step& step : ReadScript(input)) {
    const Response response = api.Handle(ToRequest(step, token));
    Require(response.status != kInternalError, "The server failed at " + step.subject);
    // Other answers are passed over, since they cannot be parsed as JSON and so hold no token.
    if (response.contentType != std::string_view("application/json")) continue;
    // An answer without a "token" keeps the one in use. The parser throws if the body is not valid
    // JSON, and value throws if it is not an object, so this also checks what the server writes.
    token = nlohmann::json::parse(response.body).value("token", token);
  }
}

std::vector<std::string> Seeds() {
  // Comes first in the scripts that need a player, because its answer supplies the token for the
  // steps after it.
  const Step login{"POST /v1/login/anonymous",
                   R"({"installationId":"0123456789abcdef0123456789abcdef"})"};
  // Sent once with an idempotency key and once without, and then as the body of a reset.
  const std::string statistics =
      R"({"statistics":[{"name":"Experience","value":90},{"name":"BestHand","value":31}]})";
  // The same body creates the account and signs in to it, so the address and password agree.
  const std::string account = R"({"email":"ann@tarn.example","password":"s3cret-word"})";
  return {
      WriteScript({login,
                   {"POST /v1/functions/updatePlayerStatistics key-1", statistics},
                   {"POST /v1/functions/updatePlayerStatistics", statistics},
                   {"POST /v1/functions/resetPlayerStatistics", statistics},
                   {"GET /v1/statistics"}}),
      WriteScript({login,
                   {"POST /v1/functions/updatePlayerItems key-2",
                    R"({"items":["Expert"],"currencies":[{"name":"CO","value":30}]})"},
                   {"POST /v1/functions/setPaidStatus"},
                   {"GET /v1/inventory"},
                   {"GET /v1/read-only-data"},
                   {"POST /v1/functions/deleteUser"}}),
      WriteScript({login,
                   {"POST /v1/profile/display-name", R"({"displayName":"412-Ann S"})"},
                   {"GET /v1/profile"},
                   {"GET /v1/user-data"},
                   {"POST /v1/user-data/remove", R"({"keys":["COINS_AWARD"]})"}}),
      WriteScript({login,
                   {"GET /v1/config"},
                   {"POST /v1/analytics",
                    R"({"environment":"production",)"
                    R"("events":[{"name":"Level_Reached","parameters":{"level":2,"by":"x"}}]})"}}),
      WriteScript({{"POST /v1/accounts", account}, {"POST /v1/login/email", account}}),
      WriteScript({{"POST /v1/recovery", R"({"email":"ann@tarn.example"})"},
                   {"GET /recover?token=ab%20c"},
                   {"POST /recover", "token=abc&password=new+word%21"}}),
      WriteScript({{"POST /v1/login/facebook", R"({"accessToken":"abc"})"},
                   {"POST /v1/login/identity",
                    R"({"identityToken":"eyJhbGciOiJSUzI1NiIsImtpZCI6ImsifQ.e30.c2ln"})"}}),
  };
}

}  // namespace tarnwick::fuzz
