// A newly registered player, on one HTTP connection that stays open. Any failure throws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "benchmarks.h"

namespace tarnwick::load {

class Player {
 public:
  explicit Player(std::uint16_t port);

  void SignIn();
  // Publishes a game as the real client does, with a key of its own.
  void PublishGame();
  std::int64_t ReadGameCount();

 private:
  Json Credentials() const;
  Json Call(const std::string& path, const Json& body, const std::string& idempotencyKey = "");

  std::unique_ptr<void, void (*)(void*)> curl_;
  std::string server_;
  std::string email_;
  std::string password_;
  std::string token_;
  std::int64_t published_ = 0;
};

}  // namespace tarnwick::load
