/*
 * Runs each request as a coroutine on a connection of its own and reports its outcome only from
 * Poll. Send starts an Exchange, Fail makes one that is already finished, and both wait in
 * exchanges_ until Poll removes and delivers them. The network moves only while Send or Poll runs
 * it, so everything happens on the caller's thread apart from what Connection does to look up a
 * host.
 */
#include "platform/net/http_client.h"

#include <optional>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "platform/net/connection.h"

namespace tarnwick {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Message = http::request<http::string_body>;
using Instant = std::chrono::steady_clock::time_point;

// Bounds the body and, separately, the read buffer to 1048576 bytes. A longer body makes the read
// throw, and the request ends as kUnreachable.
constexpr std::uint64_t kMaxAnswerBytes = 1024 * 1024;

Message ToMessage(const ServerAddress& server, const HttpRequest& request) {
  Message message;
  message.method_string(request.method);
  message.target(server.prefix + request.path);
  message.set(http::field::host, server.authority);
  // The game speaks seldom, and a fresh connection can never be one that the server just closed.
  message.keep_alive(false);
  for (const auto& [name, value] : request.headers) message.set(name, value);
  message.body() = request.body;
  // Derives the Content-Length from the body, so it has to follow the assignment above.
  message.prepare_payload();
  return message;
}

}  // namespace

// The completion handler in Start holds a shared pointer, which keeps the connection alive for the
// coroutine even after Poll has dropped the exchange.
class HttpClient::Exchange : public std::enable_shared_from_this<Exchange> {
 public:
  Exchange(Network& network, Instant deadline, Handler handler)
      : connection_(network), deadline_(deadline), handler_(std::move(handler)) {}

  void Start(Message message) {
    asio::co_spawn(connection_.get_executor(), Run(std::move(message)),
                   [self = shared_from_this()](const std::exception_ptr& failure) {
                     if (failure) self->Finish(self->Diagnose());
                   });
  }

  // The first outcome stands.
  void Finish(Result<HttpResponse> outcome) {
    // After a time-out, closing the connection makes the coroutine fail and call this again; that
    // second error is discarded here.
    if (!outcome_) outcome_ = std::move(outcome);
    connection_.Close();
  }

  // Does no harm to an exchange that has finished, since Finish keeps the earlier outcome.
  void CheckDeadline(Instant now) {
    if (now < deadline_) return;
    Finish(ServiceError{NetworkErrors::kTimedOut, "The server did not answer in time."});
  }

  bool IsFinished() const { return outcome_.has_value(); }
  void Deliver() const { handler_(*outcome_); }

 private:
  asio::awaitable<void> Run(Message message) {
    co_await connection_.Open();
    co_await http::async_write(connection_, message, asio::use_awaitable);
    boost::beast::flat_buffer buffer(kMaxAnswerBytes);
    http::response_parser<http::string_body> parser;
    parser.body_limit(kMaxAnswerBytes);
    co_await http::async_read(connection_, buffer, parser, asio::use_awaitable);
    auto& answer = parser.get();
    // Any status counts as an answer here, 404 and 500 included; only a broken exchange becomes an
    // error.
    Finish(HttpResponse{static_cast<int>(answer.result_int()), std::move(answer.body())});
  }

  ServiceError Diagnose() {
    // Asked first, because a rejected certificate also ends the handshake with an exception and
    // would pass for an unreachable server.
    if (connection_.WasCertificateRejected()) {
      return {NetworkErrors::kUntrusted, "The server's certificate cannot be trusted."};
    }
    return {NetworkErrors::kUnreachable, "The server cannot be reached."};
  }

  Connection connection_;
  const Instant deadline_;
  const Handler handler_;
  std::optional<Result<HttpResponse>> outcome_;
};

HttpClient::HttpClient(ServerAddress server, std::chrono::milliseconds timeout)
    : timeout_(timeout), network_(std::make_unique<Network>(std::move(server))) {}

// Defined here because Network and Exchange are incomplete types in the header.
HttpClient::~HttpClient() = default;

void HttpClient::Send(const HttpRequest& request, Handler handler) {
  const ServerAddress& server = network_->server;
  if (!server.secure && !server.IsLoopback()) {
    return Fail({NetworkErrors::kUnencrypted, "Accounts need a server with an https address."},
                std::move(handler));
  }
  // One deadline covers the lookup, the connection, the handshake and the answer together.
  const Instant deadline = std::chrono::steady_clock::now() + timeout_;
  exchanges_.push_back(std::make_shared<Exchange>(*network_, deadline, std::move(handler)));
  exchanges_.back()->Start(ToMessage(server, request));
  network_->Run();
}

void HttpClient::Fail(ServiceError error, Handler handler) {
  // The latest possible instant means no deadline; the connection is never opened.
  exchanges_.push_back(std::make_shared<Exchange>(*network_, Instant::max(), std::move(handler)));
  exchanges_.back()->Finish(std::move(error));
}

void HttpClient::Poll() {
  if (exchanges_.empty()) return;
  // Input comes first: an answer that arrived while the game was paused has not timed out.
  network_->Run();
  const Instant now = std::chrono::steady_clock::now();
  // A copy, because handlers make new requests.
  for (const auto& exchange : std::list(exchanges_)) {
    exchange->CheckDeadline(now);
    if (!exchange->IsFinished()) continue;
    // Removed before delivery, so a handler that asks IsWaiting does not find its own request. The
    // copied list keeps the exchange alive meanwhile.
    exchanges_.remove(exchange);
    exchange->Deliver();
  }
}

}  // namespace tarnwick
