/*
 * Plays one account against the server over HTTP, through a single curl handle that is reused for
 * each request. The constructor registers random credentials and keeps the token from the answer,
 * and SignIn replaces that token with a new one. Requests go through Call, which sends the current
 * token and turns failures into exceptions. The handle and the token change from call to call, so
 * a Player belongs to one thread at a time.
 */
#include "player.h"

#include <random>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tarnwick::load {
namespace {

constexpr long kTimeoutSeconds = 60;
constexpr const char* kGameCount = "Regular.GameCount.Easy";

std::string RandomWord() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}", random(), random());
}

// Curl passes the byte count in the third argument, as the second is 1 by definition. Returning
// anything but that count would abort the transfer.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* text) {
  static_cast<std::string*>(text)->append(bytes, count);
  return count;
}

}  // namespace

Player::Player(std::uint16_t port)
    : curl_(curl_easy_init(), curl_easy_cleanup),
      server_(fmt::format("http://127.0.0.1:{}", port)),
      email_(RandomWord() + "@load.example"),
      password_(RandomWord()) {
  // An empty string also overrides proxies named in the environment, which would otherwise get
  // between the player and the local server.
  curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
  // Keeps curl's timeouts from using signals, which do not mix with several threads.
  curl_easy_setopt(curl_.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl_.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, Append);
  // Registration needs the address and both credentials, which the initialisers above have set by
  // now. The token is still empty in this first request.
  token_ = Call("/v1/accounts", Credentials()).at("token");
}

void Player::SignIn() { token_ = Call("/v1/login/email", Credentials()).at("token"); }

void Player::PublishGame() {
  const Json statistics = {{{"name", kGameCount}, {"value", 1}},
                           {{"name", "Regular.Victory.Easy"}, {"value", 1}},
                           {{"name", "Experience"}, {"value", 40}}};
  // The counter goes up before the request is made, so the first key is game-1 and a key is not
  // used again even when its call throws.
  Call("/v1/functions/updatePlayerStatistics", {{"statistics", statistics}},
       fmt::format("game-{}", ++published_));
}

std::int64_t Player::ReadGameCount() {
  const Json answer = Call("/v1/statistics", nullptr);
  for (const Json& statistic : answer.at("statistics")) {
    if (statistic.at("name") == kGameCount) return statistic.at("value");
  }
  // A player for whom the server lists no such statistic has played no games.
  return 0;
}

Json Player::Credentials() const { return {{"email", email_}, {"password", password_}}; }

// A null body makes it a GET.
Json Player::Call(const std::string& path, const Json& body, const std::string& idempotencyKey) {
  // Curl keeps only a pointer to the list, so the list has to live until the transfer is over.
  const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
      curl_slist_append(curl_slist_append(nullptr, ("Authorization: Bearer " + token_).c_str()),
                        ("Idempotency-Key: " + idempotencyKey).c_str()),
      curl_slist_free_all);
  std::string answer;
  curl_easy_setopt(curl_.get(), CURLOPT_URL, (server_ + path).c_str());
  curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &answer);
  // Takes the handle back to GET after an earlier POST. It has to come before the body, because
  // setting the body is what makes the request a POST.
  curl_easy_setopt(curl_.get(), CURLOPT_HTTPGET, 1L);
  // The copying option is needed here, since the dumped text is gone at the end of this statement.
  if (!body.is_null()) curl_easy_setopt(curl_.get(), CURLOPT_COPYPOSTFIELDS, body.dump().c_str());

  const CURLcode result = curl_easy_perform(curl_.get());
  if (result != CURLE_OK) throw std::runtime_error(path + ": " + curl_easy_strerror(result));
  Json json = Json::parse(answer);
  // An HTTP error status alone does not throw. What counts is an "error" member, and an answer
  // that is not JSON already throws in the parser.
  if (json.contains("error")) throw std::runtime_error(path + ": " + answer);
  return json;
}

}  // namespace tarnwick::load
