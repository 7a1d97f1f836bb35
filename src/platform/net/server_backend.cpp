/*
 * Turns the backend's calls into HTTP requests for api_, and the JSON that comes back into typed
 * replies. The logins that start a session go through OpenSession, which keeps the session in
 * session_; calls on the player's behalf then pass it to CallAs. A login may be overtaken by a
 * sign-out or another login before its answer arrives, and generation_ tells the two cases apart.
 * The title id is read when a login request is built, so it has to be set before that.
 */
#include "platform/net/server_backend.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/net/whole_number.h"

namespace tarnwick {
namespace {

Backend::Amounts ReadStatistics(const Json& json) {
  Backend::Amounts statistics;
  for (const Json& entry : json.at("statistics").get_ref<const Json::array_t&>()) {
    // An entry whose name came before replaces the earlier value; the two are not added up.
    statistics[entry.at("name")] = WholeNumber<std::int64_t>(entry.at("value"));
  }
  return statistics;
}

Backend::Inventory ReadInventory(const Json& json) {
  Backend::Inventory inventory{json.at("items").get<std::vector<std::string>>()};
  for (const auto& [code, balance] : json.at("currencies").get_ref<const Json::object_t&>()) {
    inventory.currencies[code] = WholeNumber<std::int64_t>(balance);
  }
  return inventory;
}

Backend::UserData ReadData(const Json& json) { return json.at("data").get<Backend::UserData>(); }

}  // namespace

ServerBackend::ServerBackend(std::string_view serverUrl, Timeouts timeouts)
    : api_(serverUrl, timeouts.request) {}

void ServerBackend::Register(const std::string& email, const std::string& password,
                             Reply<Login> reply) {
  // The first request creates the account, which is done once. What the session keeps as its login
  // is therefore the plain email login with the same credentials.
  OpenSession(WithTitle("/v1/accounts", {{"email", email}, {"password", password}}),
              EmailLogin(email, password), std::move(reply));
}

void ServerBackend::LoginWithEmail(const std::string& email, const std::string& password,
                                   Reply<Login> reply) {
  const HttpRequest login = EmailLogin(email, password);
  OpenSession(login, login, std::move(reply));
}

void ServerBackend::LoginWithFacebook(const std::string& accessToken, Reply<Login> reply) {
  const HttpRequest login = WithTitle("/v1/login/facebook", {{"accessToken", accessToken}});
  OpenSession(login, login, std::move(reply));
}

void ServerBackend::LoginWithIdentityToken(const std::string& connectionId,
                                           const std::string& token, Reply<Login> reply) {
  const HttpRequest login =
      WithTitle("/v1/login/identity", {{"connectionId", connectionId}, {"identityToken", token}});
  OpenSession(login, login, std::move(reply));
}

void ServerBackend::CheckPassword(const std::string& email, const std::string& password,
                                  Reply<> reply) {
  // Goes past OpenSession on purpose: neither session_ nor generation_ changes, so whoever is
  // signed in stays so, and a login under way is still wanted.
  api_.Login(EmailLogin(email, password), [reply, this](const Result<ApiClient::Session>& session) {
    if (!session) return reply(session.Error());
    // Only the answer was wanted, not the token that came with it.
    api_.End(*session);
    reply(Done{});
  });
}

void ServerBackend::SendRecoveryEmail(const std::string& email, Reply<> reply) {
  api_.Call(WithTitle("/v1/recovery", {{"email", email}}), Confirming(std::move(reply)));
}

void ServerBackend::SignOut() {
  // Raised even when there is no session, because a login may still be on its way. Its answer then
  // finds another number and ends the new session instead of signing the player in again.
  ++generation_;
  if (const auto session = std::exchange(session_, nullptr)) api_.End(session);
}

// The server shows a player no profile but their own.
void ServerBackend::GetProfile(const std::string& playerId, Reply<Profile> reply) {
  // The request names no player, as the session alone says whose profile is meant. For another
  // player's id the session is therefore withheld, rather than answering with the wrong profile.
  const bool own = session_ && session_->playerId == playerId;
  api_.CallAs(own ? session_ : nullptr, Get("/v1/profile"),
              Decoding<Profile>(std::move(reply),
                                [](const Json& json) { return Profile{json.at("displayName")}; }));
}

void ServerBackend::UpdateDisplayName(const std::string& displayName, Reply<> reply) {
  api_.CallAs(session_, Post("/v1/profile/display-name", {{"displayName", displayName}}),
              Confirming(std::move(reply)));
}

void ServerBackend::GetStatistics(Reply<Amounts> reply) {
  api_.CallAs(session_, Get("/v1/statistics"), Decoding<Amounts>(std::move(reply), ReadStatistics));
}

void ServerBackend::GetInventory(Reply<Inventory> reply) {
  api_.CallAs(session_, Get("/v1/inventory"), Decoding<Inventory>(std::move(reply), ReadInventory));
}

void ServerBackend::GetReadOnlyData(const std::vector<std::string>& keys, Reply<UserData> reply) {
  // The request carries no keys, so the choice is made here from everything the server sent:
  // asking for "a" out of "a" and "b" leaves "a", and an empty list leaves nothing. The keys are
  // captured by copy because the answer arrives after the caller's vector may be gone.
  const auto read = [keys](const Json& json) {
    UserData data = ReadData(json);
    std::erase_if(data,
                  [&](const auto& entry) { return std::ranges::count(keys, entry.first) == 0; });
    return data;
  };
  api_.CallAs(session_, Get("/v1/read-only-data"), Decoding<UserData>(std::move(reply), read));
}

void ServerBackend::GetUserData(Reply<UserData> reply) {
  api_.CallAs(session_, Get("/v1/user-data"), Decoding<UserData>(std::move(reply), ReadData));
}

void ServerBackend::RemoveUserData(const std::vector<std::string>& keys, Reply<> reply) {
  api_.CallAs(session_, Post("/v1/user-data/remove", {{"keys", keys}}),
              Confirming(std::move(reply)));
}

void ServerBackend::CallFunction(const FunctionCall& call, Reply<FunctionResult> reply) {
  HttpRequest request = Post("/v1/functions/" + call.name, Json::object());
  // A parameter replaces the whole body as it stands, without being parsed here. Without one the
  // body stays an empty JSON object.
  if (!call.parameter.empty()) request.body = call.parameter;
  if (!call.idempotencyKey.empty()) request.headers["Idempotency-Key"] = call.idempotencyKey;
  // The callback keeps this flag instead of `call`, a reference that may not outlive this method.
  const bool isKeyed = !call.idempotencyKey.empty();
  api_.CallAs(session_, request, [reply, isKeyed](const Result<std::string>& answer) {
    if (answer) return reply(FunctionResult{*answer});
    ServiceError error = answer.Error();
    // These come before the key is looked up, so an earlier call with the key may have been
    // applied.
    if (isKeyed && IsRefusedBeforeTheWork(error)) error.refused = false;
    reply(error);
  });
}

HttpRequest ServerBackend::WithTitle(std::string path, Json body) const {
  // The title is fixed in the body at this moment. A login kept for renewal goes on using it, even
  // if SetTitleId is called later.
  body["titleId"] = titleId_;
  return Post(std::move(path), body);
}

HttpRequest ServerBackend::EmailLogin(const std::string& email, const std::string& password) const {
  return WithTitle("/v1/login/email", {{"email", email}, {"password", password}});
}

void ServerBackend::OpenSession(const HttpRequest& request, const HttpRequest& renewal,
                                Reply<Login> reply) {
  // Each attempt remembers its own number. If login A takes 1 and login B takes 2 before A is
  // answered, A's answer finds 2 and its session is ended, in whichever order the two answers
  // come. A login that fails leaves the present session_ in place.
  const int generation = ++generation_;
  api_.Login(request, [=, this](const Result<ApiClient::Session>& opened) {
    if (!opened) return reply(opened.Error());
    const ApiClient::Session& session = *opened;
    if (generation == generation_) {
      // Set before the session is put into session_, so that no call can be made with a session
      // that lacks its renewal.
      session->login = renewal;
      // One session at a time: the one that this login replaces is over.
      if (const auto replaced = std::exchange(session_, session)) api_.End(replaced);
    } else {
      // The player signed out, or in again, while it was on its way.
      api_.End(session);
    }
    reply(Login{session->playerId, session->newlyCreated});
  });
}

}  // namespace tarnwick
