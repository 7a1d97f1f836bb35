// A TCP connection to the server, inside TLS when its address asks for that. For this folder's two
// transports only: Asio is slow to compile.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>

#include "platform/net/server_address.h"

namespace tarnwick {

// What the connections of one transport share. They make progress only inside Run.
struct Network {
  explicit Network(ServerAddress serverAddress);

  // Does whatever can be done without waiting.
  void Run();

  const ServerAddress server;
  std::optional<boost::asio::ssl::context> tls;
  boost::asio::io_context io{1};
};

// An Asio stream, hence the lower-case names.
class Connection {
 public:
  using executor_type = boost::asio::ip::tcp::socket::executor_type;

  explicit Connection(Network& network) : network_(network), socket_(network.io) {}

  // Finds the host, connects and verifies its certificate. Throws boost::system::system_error.
  boost::asio::awaitable<void> Open();
  // Whatever is under way fails.
  void Close();
  bool WasCertificateRejected();

  executor_type get_executor() { return socket_.get_executor(); }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) return tls_->async_read_some(buffers, std::forward<Handler>(handler));
    socket_.async_read_some(buffers, std::forward<Handler>(handler));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) return tls_->async_write_some(buffers, std::forward<Handler>(handler));
    socket_.async_write_some(buffers, std::forward<Handler>(handler));
  }

 private:
  boost::asio::awaitable<std::vector<boost::asio::ip::tcp::endpoint>> Resolve();

  Network& network_;
  boost::asio::ip::tcp::socket socket_;
  std::optional<boost::asio::ssl::stream<boost::asio::ip::tcp::socket&>> tls_;
  bool closed_ = false;
};

}  // namespace tarnwick
