/*
 * Runs each WebSocket connection as a Session, whose coroutines move forward when the network is
 * run. Listen connects, shakes hands and fills `received`, while Write empties unsent_ and sends
 * the pings and the closing frame. WebSocket talks to one current session and keeps replaced ones
 * in closing_ until they have ended. Poll has to be called regularly, since it also checks each
 * session for silence.
 */
#include "platform/net/web_socket.h"

#include <deque>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/net/connection.h"

namespace tarnwick {

// How Beast ends a stream that it does not know.
void beast_close_socket(Connection& connection) { connection.Close(); }

// Beast finds this by argument lookup when it tears down a stream over a Connection. The handler
// is posted, not called here, because an asynchronous operation must not complete inside the call
// that starts it.
template <class Handler>
void async_teardown(boost::beast::role_type, Connection& connection, Handler&& handler) {
  connection.Close();
  boost::asio::post(connection.get_executor(),
                    boost::beast::bind_front_handler(std::forward<Handler>(handler),
                                                     boost::system::error_code()));
}

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxMessageBytes = 64 * 1024;

}  // namespace

// Held by shared pointer, because each coroutine's completion handler holds one as well: the
// session then outlives its running coroutines, even when WebSocket has let go of it.
class WebSocket::Session : public std::enable_shared_from_this<Session> {
 public:
  explicit Session(Network& network) : server_(network.server), stream_(network) {}

  void Start(const std::string& path) {
    stream_.read_message_max(kMaxMessageBytes);
    // Pings, pongs and close frames do not come out of async_read as messages, so they are counted
    // as signs of life here.
    stream_.control_callback([this](websocket::frame_type, auto) { Heard(); });
    Spawn(Listen(server_.prefix + path));
  }

  void Send(std::string message) {
    unsent_.push_back(std::move(message));
    Flush();
  }

  void Close() {
    // Before the handshake there is no WebSocket to say goodbye on, so the connection is simply
    // dropped.
    if (!open_) return End();
    closing_ = true;
    Flush();
  }

  void CheckLife(std::chrono::milliseconds allowedSilence) {
    const auto silence = Clock::now() - lastHeard_;
    if (silence > allowedSilence) return End();
    // With 10 s allowed, a ping is asked for once the silence passes 3.33 s, and the session ends
    // past 10 s. pinged_ keeps it to one ping for each silence, until Heard clears it.
    if (silence <= allowedSilence / 3 || std::exchange(pinged_, true)) return;
    pingDue_ = true;
    Flush();
  }

  bool HasEnded() const { return ended_; }

  std::deque<std::string> received;

 private:
  // Any failure is the end of the connection.
  void Spawn(asio::awaitable<void> task) {
    asio::co_spawn(stream_.get_executor(), std::move(task),
                   [self = shared_from_this()](const std::exception_ptr& failure) {
                     if (failure) self->End();
                   });
  }

  asio::awaitable<void> Listen(std::string target) {
    co_await stream_.next_layer().Open();
    co_await stream_.async_handshake(server_.authority, target, asio::use_awaitable);
    // Messages sent during the handshake have been waiting in unsent_; from here on Flush may
    // write them.
    open_ = true;
    Flush();
    for (boost::beast::flat_buffer buffer;; buffer.clear()) {
      Heard();
      // The loop has no exit of its own. A closed or broken connection makes the read throw, and
      // the handler in Spawn then calls End.
      co_await stream_.async_read(buffer, asio::use_awaitable);
      if (!closing_) received.push_back(boost::beast::buffers_to_string(buffer.data()));
    }
  }

  void Flush() {
    // Beast allows one write at a time, so writing_ admits a single Write. A message queued
    // meanwhile is picked up by the loop that is already running.
    if (open_ && !std::exchange(writing_, true)) Spawn(Write());
  }

  asio::awaitable<void> Write() {
    if (std::exchange(pingDue_, false)) co_await stream_.async_ping({}, asio::use_awaitable);
    // Removed after the write, not before, as the buffer points into the front string. Adding to
    // the back of a deque leaves that string where it is.
    for (; !unsent_.empty(); unsent_.pop_front()) {
      co_await stream_.async_write(asio::buffer(unsent_.front()), asio::use_awaitable);
    }
    if (closing_) co_await stream_.async_close(websocket::close_code::normal, asio::use_awaitable);
    // After the closing frame this stays true, which bars any further write. Otherwise it frees
    // the way, and a ping that fell due during the writing gets a Write of its own.
    writing_ = closing_;
    if (pingDue_) Flush();
  }

  // A server that talks but will not close gets no more time for that.
  void Heard() {
    if (closing_) return;
    lastHeard_ = Clock::now();
    pinged_ = false;
  }

  void End() {
    ended_ = true;
    open_ = false;
    stream_.next_layer().Close();
  }

  const ServerAddress& server_;
  websocket::stream<Connection, /*deflateSupported=*/false> stream_;
  std::deque<std::string> unsent_;
  Clock::time_point lastHeard_ = Clock::now();
  bool open_ = false;
  bool writing_ = false;
  bool pinged_ = false;
  bool pingDue_ = false;
  bool closing_ = false;
  bool ended_ = false;
};

WebSocket::WebSocket(ServerAddress server, std::chrono::milliseconds allowedSilence)
    : allowedSilence_(allowedSilence), network_(std::make_unique<Network>(std::move(server))) {}

WebSocket::~WebSocket() = default;

void WebSocket::Open(const std::string& path) {
  Close();
  current_ = std::make_shared<Session>(*network_);
  current_->Start(path);
  network_->Run();
}

void WebSocket::Send(std::string message) {
  if (!current_) return;
  current_->Send(std::move(message));
  network_->Run();
}

void WebSocket::Close() {
  if (!current_) return;
  current_->Close();
  // The move leaves current_ null, so HasEnded is true for the caller at once and unread messages
  // can no longer be taken. The list keeps the session alive while its queue and the closing
  // handshake finish.
  closing_.push_back(std::move(current_));
  network_->Run();
}

void WebSocket::Poll() {
  // Input comes first: what arrived while the game was paused is a sign of life.
  network_->Run();
  if (current_) current_->CheckLife(allowedSilence_);
  for (const auto& session : closing_) session->CheckLife(allowedSilence_);
  closing_.remove_if([](const auto& session) { return session->HasEnded(); });
}

std::optional<std::string> WebSocket::TakeMessage() {
  // Asks for messages, not for a live connection: what arrived before the end can still be taken
  // after it.
  if (!current_ || current_->received.empty()) return std::nullopt;
  std::string message = std::move(current_->received.front());
  current_->received.pop_front();
  return message;
}

bool WebSocket::HasEnded() const {
  return !current_ || (current_->HasEnded() && current_->received.empty());
}

}  // namespace tarnwick
