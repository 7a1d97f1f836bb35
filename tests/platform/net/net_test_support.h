// What the tests of the real clients share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/external/reply.h"
#include "platform/net/timeouts.h"
#include "support/files/temporary_folder.h"
#include "support/network/child_process.h"
#include "support/network/waiting.h"

namespace tarnwick {

constexpr Timeouts kPatient{kPatience, kPatience};

bool PollUntil(auto& client, const std::function<bool()>& done) {
  return WaitUntil([&] {
    client.Poll();
    return done();
  });
}

// Catches the answer to one request.
template <class T = Done>
class Answer {
 public:
  operator Reply<T>() {
    return [this](const Result<T>& result) { result_ = result; };
  }

  bool HasCome() const { return result_.has_value(); }

  // Makes way for the next request.
  Result<T> From(auto& client) {
    PollUntil(client, [this] { return HasCome(); });
    return std::exchange(result_, std::nullopt).value();
  }

 private:
  std::optional<Result<T>> result_;
};

// nginx in front of a server, with a self-signed certificate for `certifiedName`.
class TlsProxy {
 public:
  // `locations` are further lines of its configuration.
  TlsProxy(const std::string& serverUrl, const std::string& certifiedName,
           const std::string& locations = "");
  ~TlsProxy();

  std::string Url(const std::string& host = "localhost") const;
  // For the clients made from now on, while this proxy lives.
  void Trust() const;

 private:
  TemporaryFolder folder_;
  int port_ = 0;
  std::optional<ChildProcess> nginx_;
};

}  // namespace tarnwick
