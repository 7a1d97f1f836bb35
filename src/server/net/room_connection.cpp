#include <array>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/asio/steady_timer.hpp>

#include "server/net/connections.h"
#include "server/net/websocket.h"
#include "server/rooms/limits.h"

namespace tarnwick::server {
namespace {

namespace asio = boost::asio;
namespace ws = websocket;
using boost::system::error_code;
using ws::CloseCode;
using ws::Opcode;

// Left alone, the kernel would buffer megabytes for a client that does not read.
constexpr int kKernelBacklogBytes = 32 * 1024;
constexpr auto kTimeToSayGoodbye = std::chrono::seconds(2);
constexpr std::size_t kReadBytes = 64 * 1024;
// Enough for most messages. A read that fills it is followed by reads into a larger buffer.
constexpr std::size_t kInboxBytes = 256;

Instant Now() { return std::chrono::steady_clock::now(); }

// Shared by all the connections of a thread, each of which takes all that the kernel has for it
// before the next one reads.
std::span<char> ReadBuffer() {
  thread_local std::vector<char> buffer(kReadBytes);
  return buffer;
}

// There may be tens of thousands of these, so it has no timer and no buffer of any size while idle
// but a small inbox, and it writes straight away whatever the kernel takes. Waiting for a read into
// the inbox, rather than for the socket to be readable, spares the reactor a system call a wait.
class RoomConnection final : public PeerLink, public std::enable_shared_from_this<RoomConnection> {
 public:
  RoomConnection(Socket socket, RoomHub& hub, ConnectionLimit::Slot slot)
      : socket_(std::move(socket)), hub_(hub), slot_(std::move(slot)) {}

  void Start(const HttpRequest& upgrade) {
    error_code ignored;
    std::ignore = socket_.set_option(Socket::send_buffer_size(kKernelBacklogBytes), ignored);
    std::ignore = socket_.non_blocking(true, ignored);
    const std::string answer =
        ws::AnswerOpening(upgrade["Sec-WebSocket-Version"], upgrade["Sec-WebSocket-Key"]);
    if (ws::IsAccepting(answer)) {
      Transmit(answer, {});
      hub_.Connect(*this, slot_->first, Now());
    } else {
      Finish(answer);
    }
    WaitToRead();
  }

  void Send(std::string message) override {
    if (!closing_) Transmit(ws::FrameHeader(Opcode::Text, message.size()).View(), message);
  }

  void Ping() override {
    if (!closing_) Transmit(ws::FrameHeader(Opcode::Ping, 0).View(), {});
  }

  void Close(std::string_view reason) override {
    Finish(ws::CloseFrame(CloseCode::PolicyError, reason));
  }

 private:
  void WaitToRead() {
    socket_.async_read_some(asio::buffer(inbox_),
                            [self = shared_from_this()](error_code error, std::size_t size) {
                              self->OnRead(error, size);
                            });
  }

  void OnRead(error_code error, std::size_t size) {
    if (!error && !closing_) Take(std::span(inbox_).first(size));
    if (!error && size == inbox_.size()) error = ReadAll();
    if (!error && socket_.is_open()) return WaitToRead();
    hub_.Disconnect(*this);
    Cut();
    if (deadline_) deadline_->cancel();
  }

  // Until the kernel has no more. A short read leaves nothing behind it.
  error_code ReadAll() {
    const std::span<char> buffer = ReadBuffer();
    for (;;) {
      error_code error;
      const std::size_t size = socket_.read_some(asio::buffer(buffer.data(), buffer.size()), error);
      if (error == asio::error::would_block) return {};
      if (error) return error;
      // After its goodbye, a client's words are read only to see it go.
      if (!closing_) Take(buffer.first(size));
      if (size < buffer.size()) return {};
    }
  }

  // Only a frame that has come in part is kept from one read to the next.
  void Take(std::span<char> fresh) {
    std::span<char> bytes = fresh;
    if (!partial_.empty()) {
      partial_.append(fresh.data(), fresh.size());
      bytes = partial_;
    }
    std::size_t used = 0;
    while (!closing_ && socket_.is_open()) {
      const ws::ReadResult read =
          ws::ReadFrame(bytes.subspan(used), room_limits::kMessageBytes - message_.size());
      if (read.Failed()) return Fail(read.error);
      if (read.length == 0) break;
      used += read.length;
      OnFrame(read.frame);
    }
    // Swapped, so that an idle connection keeps no buffer.
    std::string rest(bytes.subspan(used).data(), bytes.size() - used);
    partial_.swap(rest);
  }

  void OnFrame(const ws::Frame& frame) {
    const Instant now = Now();
    switch (frame.opcode) {
      case Opcode::Ping:
        hub_.ReceiveSignOfLife(*this, now);
        if (!closing_)
          Transmit(ws::FrameHeader(Opcode::Pong, frame.payload.size()).View(), frame.payload);
        return;
      case Opcode::Pong:
        return hub_.ReceiveSignOfLife(*this, now);
      case Opcode::Close:
        hub_.Disconnect(*this);
        return Finish(ws::AnswerClosing(frame.payload));
      case Opcode::Continuation:
        if (!inMessage_) return Fail(CloseCode::ProtocolError);
        break;
      case Opcode::Text:
      case Opcode::Binary:
        if (std::exchange(inMessage_, true)) return Fail(CloseCode::ProtocolError);
        break;
    }
    if (!frame.last) {
      message_.append(frame.payload);
      return hub_.ReceivePart(*this, frame.payload.size(), now);
    }
    inMessage_ = false;
    if (message_.empty()) return hub_.Receive(*this, frame.payload, now);
    message_.append(frame.payload);
    hub_.Receive(*this, std::exchange(message_, {}), now);
  }

  void Fail(CloseCode why) {
    hub_.Disconnect(*this);
    Finish(ws::CloseFrame(why, why == CloseCode::TooBig ? "The message is too large."
                                                        : "That is not the WebSocket protocol."));
  }

  // Sends its last words, and gives the client a moment to read them and go.
  void Finish(std::string_view lastWords) {
    if (std::exchange(closing_, true)) return;
    Transmit(lastWords, {});
    if (unsent_.empty()) StopSending();
    deadline_ = std::make_unique<asio::steady_timer>(socket_.get_executor(), kTimeToSayGoodbye);
    deadline_->async_wait([self = shared_from_this()](error_code) { self->Cut(); });
  }

  void Transmit(std::string_view header, std::string_view payload) {
    if (!socket_.is_open()) return;
    std::size_t sent = 0;
    if (unsent_.empty()) {
      error_code error;
      sent = socket_.send(std::array{asio::buffer(header), asio::buffer(payload)}, 0, error);
      if (error && error != asio::error::would_block) return Cut();
    }
    const std::size_t total = header.size() + payload.size();
    if (sent == total) return;
    if (unsent_.size() - unsentFrom_ + total - sent > room_limits::kBacklogBytes) return Cut();
    const bool waiting = !unsent_.empty();
    if (sent < header.size()) unsent_ += header.substr(sent);
    unsent_ += payload.substr(sent > header.size() ? sent - header.size() : 0);
    if (!waiting) WaitToWrite();
  }

  void WaitToWrite() {
    socket_.async_wait(Socket::wait_write, [self = shared_from_this()](error_code error) {
      if (!error) self->Flush();
    });
  }

  void Flush() {
    while (unsentFrom_ < unsent_.size()) {
      error_code error;
      const std::string_view rest = std::string_view(unsent_).substr(unsentFrom_);
      const std::size_t sent = socket_.send(asio::buffer(rest), 0, error);
      if (error == asio::error::would_block) return WaitToWrite();
      if (error) return Cut();
      unsentFrom_ += sent;
    }
    unsent_ = {};
    unsentFrom_ = 0;
    if (closing_) StopSending();
  }

  void StopSending() {
    error_code ignored;
    std::ignore = socket_.shutdown(Socket::shutdown_send, ignored);
  }

  // The pending read then fails, and that tells the hub.
  void Cut() {
    error_code ignored;
    std::ignore = socket_.close(ignored);
  }

  Socket socket_;
  RoomHub& hub_;
  ConnectionLimit::Slot slot_;
  std::string partial_;
  std::string message_;
  bool inMessage_ = false;
  std::string unsent_;
  std::size_t unsentFrom_ = 0;
  bool closing_ = false;
  std::unique_ptr<asio::steady_timer> deadline_;
  std::array<char, kInboxBytes> inbox_;
};

}  // namespace

void ServeRooms(Socket socket, const HttpRequest& upgrade, RoomHub& rooms,
                ConnectionLimit::Slot slot) {
  std::make_shared<RoomConnection>(std::move(socket), rooms, std::move(slot))->Start(upgrade);
}

}  // namespace tarnwick::server
