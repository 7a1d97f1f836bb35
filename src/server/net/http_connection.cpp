#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include <boost/asio/post.hpp>
#include <boost/beast/core/basic_stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "server/net/connections.h"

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
  if (address.is_v4()) return address.to_string();
  const auto v6 = address.to_v6();
  if (v6.is_v4_mapped()) return make_address_v4(asio::ip::v4_mapped, v6).to_string();
  auto bytes = v6.to_bytes();
  std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string();
}

// Only the last entry is our proxy's word. The client may have written the others.
std::optional<asio::ip::address> ForwardedAddress(const HttpRequest& message) {
  std::string entries;
  for (auto [field, end] = message.equal_range("X-Forwarded-For"); field != end; ++field) {
    entries = field->value();
  }
  error_code error;
  const auto address =
      asio::ip::make_address(entries.substr(entries.find_last_of(", ") + 1), error);
  return error ? std::nullopt : std::optional(address);
}

Request ToRequest(HttpRequest message, std::string address) {
  constexpr std::string_view kBearer = "Bearer ";
  const std::string_view target = message.target();
  const std::string_view authorization = message[http::field::authorization];
  const auto mark = target.find('?');
  Request request{.method = message.method_string(),
                  .path = std::string(target.substr(0, mark)),
                  .body = std::move(message.body()),
                  .address = std::move(address)};
  if (mark != std::string_view::npos) request.query = target.substr(mark + 1);
  if (beast::iequals(authorization.substr(0, kBearer.size()), kBearer)) {
    request.token = authorization.substr(kBearer.size());
  }
  if (const auto key = message.find("Idempotency-Key"); key != message.end()) {
    request.idempotencyKey = key->value();
  }
  return request;
}

http::response<http::string_body> ToMessage(Response response, bool keepAlive) {
  http::response<http::string_body> message;
  message.result(response.status);
  message.keep_alive(keepAlive);
  message.set(http::field::content_type, response.contentType);
  message.set(http::field::cache_control, "no-store");
  if (response.status == static_cast<int>(http::status::too_many_requests) ||
      response.retryAfter.count() > 0) {
    message.set(http::field::retry_after, std::to_string(response.retryAfter.count()));
  }
  if (std::string_view(response.contentType).starts_with("text/html")) {
    message.set("Referrer-Policy", "no-referrer");
    message.set("Content-Security-Policy",
                "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'");
  }
  message.body() = std::move(response.body);
  message.prepare_payload();
  return message;
}

// A line that continues the one before it, which the parser would quietly join to it. A proxy in
// front may read the same bytes otherwise, and end the request elsewhere.
bool HasFoldedLine(std::string_view header) {
  return header.find("\r\n ") != std::string_view::npos ||
         header.find("\r\n\t") != std::string_view::npos;
}

// Only chunked alone says where the body ends. The parser would take a length beside any other
// coding, or no body at all, and read what follows as the next request.
bool HasUnclearLength(const HttpRequest& message) {
  const auto [first, end] = message.equal_range(http::field::transfer_encoding);
  return first != end && (std::next(first) != end || !beast::iequals(first->value(), "chunked"));
}

Refusal NotHttp() { return {ErrorCode::Malformed, "The request is not HTTP."}; }

Refusal TooLarge() { return {ErrorCode::TooLarge, "The request is too large."}; }

// A slot is free again at the latest when one of the network's connections has been idle too long.
Refusal TooManyConnections(std::chrono::seconds idleTimeout) {
  return {ErrorCode::TooOften, "There are too many connections from your network.", idleTimeout};
}

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(Socket socket, const Site& site) : stream_(std::move(socket)), site_(site) {}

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
  template <class Step>
  auto Then(Step step) {
    return [self = shared_from_this(), step](error_code error, std::size_t) {
      std::invoke(step, *self, error);
    };
  }

  bool Claim(const asio::ip::address& address) {
    slot_.reset();
    slot_ = site_.connections.Claim(ClientKey(address));
    return slot_ != nullptr;
  }

  // One deadline covers the whole request, so trickling it in holds nothing for long.
  void Read() {
    stream_.expires_after(site_.settings.idleTimeout);
    AwaitHeader();
  }

  // The header is judged as it came, before the parser has joined its lines. The parser then takes
  // the bytes from the buffer, and ends the header where this does.
  void AwaitHeader() {
    const std::string_view bytes(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    if (const auto end = bytes.find("\r\n\r\n"); end != std::string_view::npos) {
      if (HasFoldedLine(bytes.substr(0, end + 2))) return Refuse(NotHttp());
      return ReadMessage();
    }
    if (bytes.size() >= kMaxHeaderBytes) return Refuse(TooLarge());
    stream_.async_read_some(buffer_.prepare(kMaxHeaderBytes - bytes.size()),
                            [self = shared_from_this()](error_code error, std::size_t size) {
                              self->buffer_.commit(size);
                              self->OnHeaderBytes(error);
                            });
  }

  void OnHeaderBytes(error_code error) {
    if (error == beast::error::timeout || (error && buffer_.size() == 0)) return;
    if (error) return Refuse(NotHttp());
    AwaitHeader();
  }

  void ReadMessage() {
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    parser_->body_limit(kMaxBodyBytes);
    http::async_read(stream_, buffer_, *parser_, Then(&HttpConnection::OnRead));
  }

  void OnRead(error_code error) {
    if (error == http::error::body_limit || error == http::error::header_limit ||
        error == http::error::buffer_overflow) {
      return Refuse(TooLarge());
    }
    if (error == http::error::end_of_stream || error == beast::error::timeout) return;
    if (error) return Refuse(NotHttp());

    HttpRequest message = parser_->release();
    if (site_.settings.behindProxy && !Claim(ForwardedAddress(message).value_or(peer_))) {
      return Refuse(TooManyConnections(site_.settings.idleTimeout));
    }
    if (HasUnclearLength(message)) return Refuse(NotHttp());
    if (message.target() == "/v1/rooms" && beast::websocket::is_upgrade(message)) {
      return ServeRooms(stream_.release_socket(), message, site_.rooms, std::move(slot_));
    }
    // The refusal of a HEAD request has a body, which its sender would take for the next answer.
    keepAlive_ = message.keep_alive() && message.method() != http::verb::head;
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
    if (!site_.dispatcher.Post(std::move(request), std::move(done))) Refuse(Refusal::Unavailable());
  }

  void Refuse(const Refusal& refusal) {
    keepAlive_ = false;
    Write(refusal.ToResponse());
  }

  void Write(Response response) {
    answer_ = ToMessage(std::move(response), keepAlive_);
    stream_.expires_after(site_.settings.idleTimeout);
    http::async_write(stream_, answer_, Then(&HttpConnection::OnWritten));
  }

  void OnWritten(error_code error) {
    if (error) return;
    if (keepAlive_) return Read();
    std::ignore = stream_.socket().shutdown(Socket::shutdown_send, error);
    // An address over its limit gets no time: these connections are not counted.
    if (!slot_) return;
    stream_.expires_after(kLingerTime);
    Linger(error);
  }

  // Closing with input unread resets the connection, and the client may never see its answer.
  void Linger(error_code error) {
    if (error) return;
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(kMaxHeaderBytes), Then(&HttpConnection::Linger));
  }

  beast::basic_stream<asio::ip::tcp, Executor> stream_;
  const Site& site_;
  asio::ip::address peer_;
  ConnectionLimit::Slot slot_;
  beast::flat_buffer buffer_{kMaxHeaderBytes + kMaxBodyBytes};
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> answer_;
  bool keepAlive_ = false;
};

}  // namespace

void ServeHttp(Socket socket, const Site& site) {
  std::make_shared<HttpConnection>(std::move(socket), site)->Start();
}

}  // namespace tarnwick::server
