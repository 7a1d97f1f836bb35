// HTTP and HTTPS requests that never block. Each ends in an answer, an error or a time-out.
#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "platform/external/reply.h"
#include "platform/net/server_address.h"

namespace tarnwick {

struct Network;

struct HttpRequest {
  std::string method;
  std::string path;
  std::string body;
  std::map<std::string, std::string> headers;
};

struct HttpResponse {
  int status = 0;
  std::string body;
};

// The codes of errors that arise on this side. The server's own are above 1000.
namespace NetworkErrors {
constexpr int kUnreachable = 1;
constexpr int kTimedOut = 2;
constexpr int kUntrusted = 3;
constexpr int kUnencrypted = 4;
constexpr int kBadAnswer = 5;
constexpr int kNotSignedIn = 6;
}  // namespace NetworkErrors

// Every request may hold a password or a token, so none leaves this machine without TLS.
class HttpClient {
 public:
  using Handler = std::function<void(const Result<HttpResponse>&)>;

  HttpClient(ServerAddress server, std::chrono::milliseconds timeout);
  ~HttpClient();

  // The handler is called from a later Poll, or never if the client is destroyed first.
  void Send(const HttpRequest& request, Handler handler);
  // Ends a request that was never sent in the same way.
  void Fail(ServiceError error, Handler handler);
  void Poll();
  bool IsWaiting() const { return !exchanges_.empty(); }

 private:
  class Exchange;

  const std::chrono::milliseconds timeout_;
  std::unique_ptr<Network> network_;
  std::list<std::shared_ptr<Exchange>> exchanges_;
};

}  // namespace tarnwick
