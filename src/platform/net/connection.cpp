#include "platform/net/connection.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <tuple>

#include <boost/asio/connect.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace tarnwick {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Endpoints = std::vector<tcp::endpoint>;

// The folder of trusted certificates is read on demand, where their bundle takes a frame or two.
void TrustTheSystem(asio::ssl::context& tls) {
  tls.set_verify_mode(asio::ssl::verify_peer);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  SSL_CTX_set_default_verify_dir(tls.native_handle());
  if (std::getenv("SSL_CERT_FILE")) SSL_CTX_set_default_verify_file(tls.native_handle());
}

std::optional<asio::ip::address> AsAddress(const std::string& host) {
  boost::system::error_code error;
  const auto address = asio::ip::make_address(host, error);
  return error ? std::nullopt : std::optional(address);
}

// On a thread that nobody joins: Asio's own resolver would hold up quitting for as long as a name
// server stays silent.
std::future<Endpoints> LookUp(const ServerAddress& server) {
  std::packaged_task<Endpoints()> task([server] {
    asio::io_context io;
    const auto found = tcp::resolver(io).resolve(server.host, std::to_string(server.port));
    return Endpoints(found.begin(), found.end());
  });
  auto endpoints = task.get_future();
  std::thread(std::move(task)).detach();
  return endpoints;
}

}  // namespace

Network::Network(ServerAddress serverAddress) : server(std::move(serverAddress)) {
  if (server.secure) TrustTheSystem(tls.emplace(asio::ssl::context::tls_client));
}

void Network::Run() {
  io.restart();
  // Bounded, so that a server that never stops talking cannot hold the frame.
  constexpr int kMaxSteps = 2000;
  for (int step = 0; step < kMaxSteps && io.poll_one() > 0; ++step) {
  }
}

asio::awaitable<void> Connection::Open() {
  const Endpoints endpoints = co_await Resolve();
  if (closed_) throw boost::system::system_error(asio::error::operation_aborted);
  co_await asio::async_connect(socket_, endpoints, asio::use_awaitable);
  socket_.set_option(tcp::no_delay(true));
  if (!network_.tls) co_return;

  const std::string& host = network_.server.host;
  SSL* session = tls_.emplace(socket_, *network_.tls).native_handle();
  if (SSL_set1_host(session, host.c_str()) != 1) {
    throw boost::system::system_error(asio::error::invalid_argument);
  }
  if (!AsAddress(host)) SSL_set_tlsext_host_name(session, host.c_str());
  co_await tls_->async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
}

void Connection::Close() {
  closed_ = true;
  boost::system::error_code ignored;
  std::ignore = socket_.close(ignored);
}

bool Connection::WasCertificateRejected() {
  return tls_ && SSL_get_verify_result(tls_->native_handle()) != X509_V_OK;
}

asio::awaitable<Endpoints> Connection::Resolve() {
  const ServerAddress& server = network_.server;
  if (const auto address = AsAddress(server.host)) co_return Endpoints{{*address, server.port}};
  // Secrets go to this name unencrypted, so no name server gets a say in it.
  if (server.host == "localhost") {
    co_return Endpoints{{asio::ip::address_v4::loopback(), server.port},
                        {asio::ip::address_v6::loopback(), server.port}};
  }
  auto endpoints = LookUp(server);
  asio::steady_timer pause(network_.io);
  while (endpoints.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    if (closed_) co_return Endpoints();
    pause.expires_after(std::chrono::milliseconds(5));
    co_await pause.async_wait(asio::use_awaitable);
  }
  co_return endpoints.get();
}

}  // namespace tarnwick
