// The server's JSON operations: their errors, their logins, and signing in again when a token ends.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/external/reply.h"
#include "platform/net/http_client.h"

namespace tarnwick {

struct ApiSession {
  // The login that opened it, for when the token has expired. None once it must not be repeated.
  std::optional<HttpRequest> login;
  std::string playerId;
  std::string token;
  bool newlyCreated = false;
  // Requests sent with it that have not been answered yet.
  int inFlight = 0;
  // Ended by the game, and revoked at the server once nothing is in flight.
  bool ending = false;
};

HttpRequest Get(std::string path);
HttpRequest Post(std::string path, const Json& body);

class ApiClient {
 public:
  // Gets the text of a successful answer.
  using Handler = std::function<void(const Result<std::string>&)>;
  using Session = std::shared_ptr<ApiSession>;

  ApiClient(std::string_view serverUrl, std::chrono::milliseconds timeout);

  void Call(const HttpRequest& request, Handler handler);
  void Login(const HttpRequest& request, std::function<void(const Result<Session>&)> handler);
  // Fails when `session` is null.
  void CallAs(const Session& session, const HttpRequest& request, Handler handler);
  // Uses the session no more, and has the server revoke its token once what was sent with it has
  // been answered, so that signing out cuts off no request on its way, a publication above all.
  void End(const Session& session);
  void Poll() { http_.Poll(); }
  bool IsWaiting() const { return http_.IsWaiting(); }

 private:
  void RenewAndRetry(const Session& session, const HttpRequest& request, const Handler& handler);
  void Revoke(const Session& session);

  HttpClient http_;
};

// Runs `read` on an answer's JSON. Returns false when the answer is not what `read` expects.
bool ReadAnswer(const std::string& answer, const std::function<void(const Json&)>& read);
ServiceError BadAnswer();
// The server turned the request away before looking at it: for its token, its login or its rate.
bool IsRefusedBeforeTheWork(const ServiceError& error);

// A handler that passes on what `read` makes of the answer.
template <class T, class Receiver>
ApiClient::Handler Decoding(Receiver receiver, std::function<T(const Json&)> read) {
  return [=](const Result<std::string>& answer) {
    Result<T> result = answer ? BadAnswer() : answer.Error();
    if (answer) ReadAnswer(*answer, [&](const Json& json) { result = read(json); });
    receiver(result);
  };
}

// For a request whose answer only says that it succeeded.
ApiClient::Handler Confirming(Reply<> reply);

}  // namespace tarnwick
