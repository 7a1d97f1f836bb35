// Requests, responses and refusals as plain values.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/support/input.h"

namespace tarnwick::server {

struct Request {
  std::string method;
  std::string path;
  std::string query;
  std::string body;
  std::string token;  // of "Authorization: Bearer"
  std::optional<std::string> idempotencyKey;
  std::string address;  // the client's, as far as limits are concerned
};

struct Response {
  int status = 200;
  std::string body;
  const char* contentType = "application/json";
  std::chrono::seconds retryAfter{};  // for a refusal of something done too often
};

// The numbers travel to the client.
enum class ErrorCode {
  Malformed = 1001,
  NotSignedIn = 1002,
  WrongCredentials = 1003,
  EmailTaken = 1004,
  NotFound = 1005,
  WrongMethod = 1006,
  TooLarge = 1007,
  TooOften = 1008,
  NameTaken = 1009,
  NotOffered = 1010,
  Unavailable = 1011,
  Internal = 1012,
  KeyReused = 1013,
};

// Ends a request, and undoes its transaction. The message is fit to show a player.
class Refusal : public std::runtime_error {
 public:
  // A refusal of something done too often says how long to wait.
  Refusal(ErrorCode code, const std::string& message, std::chrono::seconds retryAfter = {})
      : runtime_error(message), code_(code), retryAfter_(retryAfter) {}

  static Refusal NotSignedIn();
  static Refusal TooOften(std::chrono::seconds wait);
  static Refusal Unavailable();

  ErrorCode Code() const { return code_; }
  int Status() const;
  Response ToResponse() const;

 private:
  ErrorCode code_;
  std::chrono::seconds retryAfter_{};
};

Response JsonResponse(const Json& body);

}  // namespace tarnwick::server
