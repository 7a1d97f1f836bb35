#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "server/net/connections.h"
#include "server/rooms/limits.h"

namespace tarnwick::server {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;

// Left alone, the kernel would buffer megabytes for a client that does not read.
constexpr int kKernelBacklogBytes = 32 * 1024;
constexpr auto kTimeToSayGoodbye = std::chrono::seconds(2);

Instant Now() { return std::chrono::steady_clock::now(); }

// There may be tens of thousands of these, so it has no timer and no buffer of any size while idle.
class RoomConnection final : public PeerLink, public std::enable_shared_from_this<RoomConnection> {
 public:
  RoomConnection(Socket socket, RoomHub& hub, ConnectionLimit::Slot slot)
      : stream_(std::move(socket)), hub_(hub), slot_(std::move(slot)) {}

  void Start(const HttpRequest& upgrade) {
    error_code ignored;
    std::ignore =
        stream_.next_layer().set_option(Socket::send_buffer_size(kKernelBacklogBytes), ignored);
    stream_.read_message_max(room_limits::kMessageBytes);
    stream_.auto_fragment(false);
    stream_.control_callback(
        [this](websocket::frame_type, auto) { hub_.ReceiveSignOfLife(*this, Now()); });
    stream_.async_accept(upgrade, [self = shared_from_this()](error_code error) {
      if (error) return;
      self->hub_.Connect(*self, Now());
      self->Read();
    });
  }

  void Send(std::string message) override {
    backlogBytes_ += message.size();
    if (backlogBytes_ > room_limits::kBacklogBytes) return Cut();
    backlog_.push_back(std::move(message));
    if (backlog_.size() == 1) Write();
  }

  void Ping() override {
    if (std::exchange(pinging_, true)) return;
    stream_.async_ping({}, [self = shared_from_this()](error_code) { self->pinging_ = false; });
  }

  void Close(std::string_view reason) override {
    const websocket::close_reason why(websocket::close_code::policy_error,
                                      reason.substr(0, websocket::reason_string::static_capacity));
    auto deadline = std::make_shared<asio::steady_timer>(stream_.get_executor(), kTimeToSayGoodbye);
    deadline->async_wait([self = shared_from_this(), deadline](error_code) { self->Cut(); });
    // Posted, because the hub may be calling from inside one of the stream's own operations.
    asio::post(stream_.get_executor(), [self = shared_from_this(), why, deadline] {
      self->stream_.async_close(why, [self, deadline](error_code) { deadline->cancel(); });
    });
  }

 private:
  void Read() {
    stream_.async_read(received_, [self = shared_from_this()](error_code error, std::size_t) {
      self->OnRead(error);
    });
  }

  void OnRead(error_code error) {
    if (error) return hub_.Disconnect(*this);
    const auto bytes = received_.cdata();
    hub_.Receive(*this, {static_cast<const char*>(bytes.data()), bytes.size()}, Now());
    received_.clear();
    Read();
  }

  void Write() {
    stream_.async_write(
        asio::buffer(backlog_.front()),
        [self = shared_from_this()](error_code error, std::size_t) { self->OnWritten(error); });
  }

  void OnWritten(error_code error) {
    if (error) return;
    backlogBytes_ -= backlog_.front().size();
    backlog_.pop_front();
    if (!backlog_.empty()) Write();
  }

  // The pending read then fails, and that tells the hub.
  void Cut() {
    error_code ignored;
    std::ignore = stream_.next_layer().close(ignored);
  }

  websocket::stream<Socket, /*deflateSupported=*/false> stream_;
  RoomHub& hub_;
  ConnectionLimit::Slot slot_;
  boost::beast::flat_buffer received_;
  std::list<std::string> backlog_;
  std::size_t backlogBytes_ = 0;
  bool pinging_ = false;
};

}  // namespace

void ServeRooms(Socket socket, const HttpRequest& upgrade, RoomHub& rooms,
                ConnectionLimit::Slot slot) {
  std::make_shared<RoomConnection>(std::move(socket), rooms, std::move(slot))->Start(upgrade);
}

}  // namespace tarnwick::server
