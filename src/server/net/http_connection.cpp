/*
 * Serves HTTP on one socket as a chain of asynchronous steps: collect the header, judge it, parse
 * it, read the body, have a worker handle the request, write the answer, then start over or close.
 * Each pending step holds a shared pointer to the connection, so a step that starts nothing
 * further ends it and closes the socket. Workers only post their answers back to the socket's
 * executor and do not touch the connection's state. A refusal at any step takes the same way out
 * through Write, with keepAlive_ off.
 */
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/basic_stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "server/net/connections.h"
#include "server/net/http_framing.h"

namespace tarnwick::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;

constexpr std::uint32_t kMaxHeaderBytes = 8 * 1024;
constexpr std::uint64_t kMaxBodyBytes = 64 * 1024;
constexpr auto kLingerTime = std::chrono::seconds(2);

// An IPv6 subscriber has a whole /64 to pick addresses from.
std::string ClientKey(const asio::ip::address& address) {
  // An IPv4 address counts as itself, and one mapped into IPv6 counts as the same IPv4 address.
  // For other IPv6 addresses the last 8 of the 16 bytes become zero, so a whole /64 shares one
  // key.
  if (address.is_v4()) return address.to_string();
  const auto v6 = address.to_v6();
  if (v6.is_v4_mapped()) return make_address_v4(asio::ip::v4_mapped, v6).to_string();
  auto bytes = v6.to_bytes();
  std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string();
}

// Only the last entry is our proxy's word. The client may have written the others.
std::optional<asio::ip::address> ForwardedAddress(const http::request_header<>& message) {
  std::string entries;
  // The field may occur several times, and the last one counts.
  for (auto [field, end] = message.equal_range("X-Forwarded-For"); field != end; ++field) {
    entries = field->value();
  }
  error_code error;
  const auto address =
      asio::ip::make_address(entries.substr(entries.find_last_of(", ") + 1), error);
  return error ? std::nullopt : std::optional(address);
}

// A HEAD request is answered as a GET, without the body.
Request ToRequest(HttpRequest message, std::string address) {
  constexpr std::string_view kBearer = "Bearer ";
  // These are views into the message. Moving the body out below leaves the target and the fields
  // where they are.
  const std::string_view target = message.target();
  const std::string_view authorization = message[http::field::authorization];
  // The first '?' divides: "/a?b=c?d" has the path "/a" and the query "b=c?d".
  const auto mark = target.find('?');
  const bool head = message.method() == http::verb::head;
  Request request{.method = head ? "GET" : std::string(message.method_string()),
                  .path = std::string(target.substr(0, mark)),
                  .body = std::move(message.body()),
                  .address = std::move(address)};
  if (mark != std::string_view::npos) request.query = target.substr(mark + 1);
  // The scheme's name may be in any case. Without it the token stays empty.
  if (beast::iequals(authorization.substr(0, kBearer.size()), kBearer)) {
    request.token = authorization.substr(kBearer.size());
  }
  if (const auto key = message.find("Idempotency-Key"); key != message.end()) {
    request.idempotencyKey = key->value();
  }
  return request;
}

http::response<http::string_body> ToMessage(Response response, bool keepAlive, bool head) {
  http::response<http::string_body> message;
  message.result(response.status);
  message.keep_alive(keepAlive);
  message.set(http::field::content_type, response.contentType);
  message.set(http::field::cache_control, "no-store");
  if (response.status == static_cast<int>(http::status::too_many_requests)) {
    message.set(http::field::retry_after, std::to_string(response.retryAfter.count()));
  }
  if (std::string_view(response.contentType).starts_with("text/html")) {
    // The recovery page has its token in its own URL, which must not reach another site as a
    // referrer.
    message.set("Referrer-Policy", "no-referrer");
    // The pages carry their style inline and load nothing else, so everything else is forbidden,
    // framing by other sites included.
    message.set("Content-Security-Policy",
                "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'");
  }
  message.body() = std::move(response.body);
  message.prepare_payload();
  if (head) {
    // The length is the one that a GET would have had.
    const auto length = message.body().size();
    message.body().clear();
    message.content_length(length);
  }
  return message;
}

Refusal NotHttp() { return {ErrorCode::Malformed, "The request is not HTTP."}; }

Refusal TooLarge() { return {ErrorCode::TooLarge, "The request is too large."}; }

// The body keeps the code TooLarge, but the status is 431 where that code alone would give 413.
Response HeaderTooLarge() {
  Response response =
      Refusal(ErrorCode::TooLarge, "The request's header is too large.").ToResponse();
  response.status = static_cast<int>(http::status::request_header_fields_too_large);
  return response;
}

// Sent before the body of a request that asks for it.
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// A slot is free again at the latest when one of the network's connections has been idle too long.
Refusal TooManyConnections(std::chrono::seconds idleTimeout) {
  return {ErrorCode::TooOften, "There are too many connections from your network.", idleTimeout};
}

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(Socket socket, const Site& site) : stream_(std::move(socket)), site_(site) {}

  // Cannot be part of the constructor, since shared_from_this needs a shared pointer that already
  // owns the object.
  void Start() {
    error_code error;
    std::ignore = stream_.socket().set_option(asio::ip::tcp::no_delay(true), error);
    peer_ = stream_.socket().remote_endpoint(error).address();
    // A proxy's connections count for the clients that it names.
    if (!site_.settings.behindProxy && !Claim(peer_))
      return Refuse(TooManyConnections(site_.settings.idleTimeout));
    Read();
  }

 private:
  // Wraps a member function as a completion handler that keeps the connection alive until it has
  // run. The byte count is dropped.
  template <class Step>
  auto Then(Step step) {
    return [self = shared_from_this(), step](error_code error, std::size_t) {
      std::invoke(step, *self, error);
    };
  }

  bool Claim(const asio::ip::address& address) {
    // The old slot is given back first. With a limit of 1, a client's second request on the same
    // connection would otherwise be refused because of its own first.
    slot_.reset();
    slot_ = site_.connections.Claim(ClientKey(address));
    return slot_ != nullptr;
  }

  // One deadline covers the whole request, so trickling it in holds nothing for long.
  void Read() {
    // A refusal may come before the new header is parsed, and must not be written as if the
    // previous request's HEAD still applied.
    head_ = false;
    stream_.expires_after(site_.settings.idleTimeout);
    AwaitHeader();
  }

  // The header is judged as it came, before the parser has joined its lines. The parser then takes
  // the bytes from the buffer, and ends the header where this does.
  void AwaitHeader() {
    // The buffer may already hold the start of the next request, sent along with the last one, so
    // it is looked at before anything is read.
    const std::string_view bytes(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    const auto end = bytes.find("\r\n\r\n");
    // The part judged includes the line break of the last field but not the empty line. For "GET /
    // HTTP/1.1", "Host: a" and an empty line, end is 23 and 25 bytes are judged. Until the end has
    // arrived, everything so far is judged each time.
    if (http_framing::HasUnsafeLines(bytes.substr(0, end == bytes.npos ? end : end + 2))) {
      return Refuse(NotHttp());
    }
    if (end != std::string_view::npos) return ReadHeader();
    // This also keeps the subtraction below from going under zero, since bytes left from an
    // earlier read can exceed the header's limit.
    if (bytes.size() >= kMaxHeaderBytes) return Refuse(HeaderTooLarge());
    stream_.async_read_some(buffer_.prepare(kMaxHeaderBytes - bytes.size()),
                            [self = shared_from_this()](error_code error, std::size_t size) {
                              self->buffer_.commit(size);
                              self->OnHeaderBytes(error);
                            });
  }

  void OnHeaderBytes(error_code error) {
    // A client that is too slow, or that leaves without having sent anything, gets no answer. One
    // that breaks off within a header is refused.
    if (error == beast::error::timeout || (error && buffer_.size() == 0)) return;
    if (error) return Refuse(NotHttp());
    AwaitHeader();
  }

  void ReadHeader() {
    // A parser is good for one message only, so each request gets a new one.
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    parser_->body_limit(kMaxBodyBytes);
    http::async_read_header(stream_, buffer_, *parser_, Then(&HttpConnection::OnHeader));
  }

  // Whatever refuses the request does so before its body is waited for.
  void OnHeader(error_code error) {
    if (error) return OnReadFailed(error);
    const auto& header = parser_->get();
    head_ = header.method() == http::verb::head;
    // Behind a proxy one connection may carry requests of several clients, so the slot is claimed
    // anew for each request. If the header names no usable address, the proxy's own is counted.
    if (site_.settings.behindProxy && !Claim(ForwardedAddress(header).value_or(peer_))) {
      return Refuse(TooManyConnections(site_.settings.idleTimeout));
    }
    if (http_framing::HasUnclearLength(header) || http_framing::HasWrongHost(header)) {
      return Refuse(NotHttp());
    }
    // A request whose body is already complete, or that has none, needs no invitation to go on.
    if (!http_framing::ExpectsContinue(header) || parser_->is_done()) return ReadBody();
    asio::async_write(stream_, asio::buffer(kContinue), Then(&HttpConnection::OnContinued));
  }

  void OnContinued(error_code error) {
    if (!error) ReadBody();
  }

  void ReadBody() { http::async_read(stream_, buffer_, *parser_, Then(&HttpConnection::OnRead)); }

  void OnReadFailed(error_code error) {
    if (error == http::error::header_limit) return Refuse(HeaderTooLarge());
    // Both mean the same to the client: the body is longer than is accepted.
    if (error == http::error::body_limit || error == http::error::buffer_overflow) {
      return Refuse(TooLarge());
    }
    if (error == http::error::end_of_stream || error == beast::error::timeout) return;
    Refuse(NotHttp());
  }

  void OnRead(error_code error) {
    if (error) return OnReadFailed(error);
    // This has to be asked before release() moves the message out of the parser.
    const bool endsItsConnection = http_framing::EndsItsConnection(parser_->get());
    HttpRequest message = parser_->release();
    if (message.target() == "/v1/rooms" && beast::websocket::is_upgrade(message)) {
      // Socket and slot both move on, so the connection still counts against its address. This
      // object goes away once the handler returns.
      return ServeRooms(stream_.release_socket(), message, site_.rooms, std::move(slot_));
    }
    keepAlive_ = message.keep_alive() && !endsItsConnection;
    // The address that limits see is the slot's key, so everyone in one IPv6 /64 shares those
    // limits too.
    Dispatch(ToRequest(std::move(message), slot_->first));
  }

  void Dispatch(Request request) {
    // The worker hands its reference back, so a connection always ends on the sockets' thread.
    auto done = [self = shared_from_this()](Response response) mutable {
      const Executor executor = self->stream_.get_executor();
      asio::post(executor, [self = std::move(self), response = std::move(response)]() mutable {
        self->Write(std::move(response));
      });
    };
    // A full lane is answered at once instead of leaving the client to wait.
    if (!site_.dispatcher.Post(std::move(request), std::move(done))) Refuse(Refusal::Unavailable());
  }

  void Refuse(const Refusal& refusal) { Refuse(refusal.ToResponse()); }

  void Refuse(Response response) {
    // After a refusal it may be unclear where the next request would begin, so the connection is
    // not used again.
    keepAlive_ = false;
    Write(std::move(response));
  }

  void Write(Response response) {
    // The message is kept in a member because async_write only refers to it, and it must last
    // until the write is done.
    answer_ = ToMessage(std::move(response), keepAlive_, head_);
    // The answer gets a fresh deadline, as reading and handling may have used up the request's.
    stream_.expires_after(site_.settings.idleTimeout);
    http::async_write(stream_, answer_, Then(&HttpConnection::OnWritten));
  }

  void OnWritten(error_code error) {
    if (error) return;
    if (keepAlive_) return Read();
    // Tells the client that the answer is complete, while its remaining input can still be read.
    std::ignore = stream_.socket().shutdown(Socket::shutdown_send, error);
    // An address over its limit gets no time: these connections are not counted.
    if (!slot_) return;
    // Set once and not renewed by Linger, so even a client that keeps sending is cut off after two
    // seconds.
    stream_.expires_after(kLingerTime);
    Linger(error);
  }

  // Closing with input unread resets the connection, and the client may never see its answer.
  void Linger(error_code error) {
    if (error) return;
    // What arrives is thrown away. The loop ends when the client closes or the deadline passes, as
    // either comes in as an error.
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(kMaxHeaderBytes), Then(&HttpConnection::Linger));
  }

  beast::basic_stream<asio::ip::tcp, Executor> stream_;
  const Site& site_;
  asio::ip::address peer_;
  ConnectionLimit::Slot slot_;
  // The cap is 8 KiB + 64 KiB = 72 KiB, which bounds the memory that one connection's unread input
  // can take.
  beast::flat_buffer buffer_{kMaxHeaderBytes + kMaxBodyBytes};
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> answer_;
  bool keepAlive_ = false;
  bool head_ = false;
};

}  // namespace

// The connection is owned by its own pending operations from here on. It refers to the site, which
// must therefore outlive it.
void ServeHttp(Socket socket, const Site& site) {
  std::make_shared<HttpConnection>(std::move(socket), site)->Start();
}

}  // namespace tarnwick::server
