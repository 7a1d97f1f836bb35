/*
 * Turns HTTP answers into texts or ServiceErrors, and keeps a session usable when its token
 * expires. CallAs adds the token and counts the request in the shared ApiSession; if the token is
 * not accepted, RenewAndRetry repeats the stored login and sends the request once more. End
 * forbids further logins and leaves the revocation to whichever comes last, itself or the final
 * answer in flight.
 */
#include "platform/net/api_client.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/net/whole_number.h"

namespace tarnwick {
namespace {

constexpr int kTokenNotAccepted = 1002;
constexpr int kWrongCredentials = 1003;
constexpr int kTooManyRequests = 1008;

Result<std::string> Interpret(const Result<HttpResponse>& response) {
  if (!response) return response.Error();
  const int kind = response->status / 100;
  if (kind == 2) return response->body;
  // A proxy's error page says nothing of what the server behind it did.
  ServiceError error{NetworkErrors::kUnreachable,
                     fmt::format("The server is not available ({}).", response->status)};
  // The error above stands unless the body holds a complete error object. A 502 with an HTML page
  // stays kUnreachable, while a 404 with code and message yields those and counts as refused.
  ReadAnswer(response->body, [&](const Json& json) {
    const Json& details = json.at("error");
    error = {WholeNumber<int>(details.at("code")), details.at("message").get<std::string>(),
             kind == 4};
  });
  return error;
}

// Works on a copy, so the caller's request stays without a token and can be sent again with a
// newer one.
HttpRequest WithToken(HttpRequest request, const ApiSession& session) {
  request.headers["Authorization"] = "Bearer " + session.token;
  return request;
}

}  // namespace

HttpRequest Get(std::string path) { return {"GET", std::move(path)}; }

HttpRequest Post(std::string path, const Json& body) {
  return {"POST", std::move(path), WriteJson(body), {{"Content-Type", "application/json"}}};
}

// On false, `read` may have stopped midway, so callers assign their result in a single last step.
bool ReadAnswer(const std::string& answer, const std::function<void(const Json&)>& read) {
  try {
    read(ParseJson(answer));
    return true;
  } catch (const DataError&) {
    return false;
  } catch (const Json::exception&) {
    return false;
  }
}

ServiceError BadAnswer() {
  return {NetworkErrors::kBadAnswer, "The server's answer could not be understood."};
}

bool IsRefusedBeforeTheWork(const ServiceError& error) {
  // The code alone is not enough: 1008 with status 429 counts, but with status 503 `refused` is
  // false.
  return error.refused && (error.code == kTokenNotAccepted || error.code == kWrongCredentials ||
                           error.code == kTooManyRequests);
}

ApiClient::Handler Confirming(Reply<> reply) {
  // The body must still parse as JSON, or the reply gets BadAnswer.
  return Decoding<Done>(std::move(reply), [](const Json&) { return Done{}; });
}

ApiClient::ApiClient(std::string_view serverUrl, std::chrono::milliseconds timeout)
    : http_(ServerAddress::Parse(serverUrl), timeout) {}

void ApiClient::Call(const HttpRequest& request, Handler handler) {
  http_.Send(request, [handler = std::move(handler)](const Result<HttpResponse>& response) {
    handler(Interpret(response));
  });
}

void ApiClient::Login(const HttpRequest& request,
                      std::function<void(const Result<Session>&)> handler) {
  Call(request, Decoding<Session>(std::move(handler), [request](const Json& json) {
         return std::make_shared<ApiSession>(ApiSession{
             request, json.at("playerId"), json.at("token"), json.value("newlyCreated", false)});
       }));
}

void ApiClient::CallAs(const Session& session, const HttpRequest& request, Handler handler) {
  if (!session) {
    // Failing through http_ delays the handler until a later Poll, just as for a request that was
    // sent.
    return http_.Fail({NetworkErrors::kNotSignedIn, "You are not signed in."},
                      [handler](const Result<HttpResponse>& failed) { handler(failed.Error()); });
  }
  ++session->inFlight;
  const Handler answered = [=, this](const Result<std::string>& answer) {
    // Counted down once per CallAs, after any renewal and retry, so a session being ended keeps
    // its token until then.
    if (--session->inFlight == 0 && session->ending) Revoke(session);
    handler(answer);
  };
  Call(WithToken(request, *session), [=, this](const Result<std::string>& answer) {
    const bool expired = !answer && answer.Error().code == kTokenNotAccepted;
    if (expired && session->login) return RenewAndRetry(session, request, answered);
    answered(answer);
  });
}

void ApiClient::End(const Session& session) {
  // Signing in again would only make a new token.
  session->login.reset();
  session->ending = true;
  if (session->inFlight == 0) Revoke(session);
}

void ApiClient::Revoke(const Session& session) {
  session->ending = false;
  // Sent with Call, not CallAs, so it is neither counted nor able to start a renewal.
  Call(WithToken(Post("/v1/logout", Json::object()), *session), [](const Result<std::string>&) {});
}

void ApiClient::RenewAndRetry(const Session& session, const HttpRequest& request,
                              const Handler& handler) {
  // CallAs has checked that a login is present.
  Login(*session->login, [=, this](const Result<Session>& renewed) {
    if (!renewed) {
      // Repeating a password that has been replaced would only get its owner throttled.
      if (renewed.Error().code == kWrongCredentials) session->login.reset();
      return handler(renewed.Error());
    }
    // The same credentials lead to another player once the account has been deleted and made anew.
    if ((*renewed)->playerId != session->playerId) {
      session->login.reset();
      return handler(ServiceError{NetworkErrors::kNotSignedIn, "Please sign in again."});
    }
    // Only the token is taken over. Everyone who holds this session uses it from now on, and a
    // pending revocation will name it.
    session->token = (*renewed)->token;
    // The retry goes straight to the handler, so a second refusal is final and cannot loop.
    Call(WithToken(request, *session), handler);
  });
}

}  // namespace tarnwick
