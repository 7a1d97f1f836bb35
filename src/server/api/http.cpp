/*
 * Builds refusals and JSON answers as plain Response values. A handler throws a Refusal, and
 * ToResponse later turns its code into an HTTP status and a small JSON body.
 */
#include "server/api/http.h"

#include <nlohmann/json.hpp>

namespace tarnwick::server {

Refusal Refusal::NotSignedIn() { return {ErrorCode::NotSignedIn, "Please sign in again."}; }

Refusal Refusal::TooOften(std::chrono::seconds wait) {
  return {ErrorCode::TooOften, "Too many attempts. Please try again later.", wait};
}

Refusal Refusal::Unavailable(std::chrono::seconds wait) {
  return {ErrorCode::Unavailable, "The server cannot do that right now. Please try again later.",
          wait};
}

// Several codes share a status, so the client must tell them apart by the number in the body:
// EmailTaken and NameTaken are both 409.
int Refusal::Status() const {
  switch (code_) {
    case ErrorCode::Malformed:
      return 400;
    case ErrorCode::NotSignedIn:
    case ErrorCode::WrongCredentials:
      return 401;
    case ErrorCode::NotOffered:
      return 403;
    case ErrorCode::NotFound:
      return 404;
    case ErrorCode::WrongMethod:
      return 405;
    case ErrorCode::EmailTaken:
    case ErrorCode::NameTaken:
    case ErrorCode::KeyReused:
      return 409;
    case ErrorCode::TooLarge:
      return 413;
    case ErrorCode::TooOften:
      return 429;
    case ErrorCode::Unavailable:
      return 503;
    case ErrorCode::Internal:
      break;
  }
  return 500;
}

// NotFound, for example, gives status 404 and a body of the form
// {"error":{"code":1005,"message":"..."}}.
Response Refusal::ToResponse() const {
  const Json error = {{"code", static_cast<int>(code_)}, {"message", what()}};
  return {.status = Status(), .body = Json{{"error", error}}.dump(), .retryAfter = retryAfter_};
}

// With its default settings dump() throws on text that is not UTF-8. Here such bytes come out as
// the replacement character, so one bad row cannot fail the whole answer.
Response JsonResponse(const Json& body) {
  // An operator can put any bytes into the database.
  return {.body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace tarnwick::server
