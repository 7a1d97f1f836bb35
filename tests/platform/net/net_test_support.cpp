/*
 * Puts nginx with a fresh self-signed certificate in front of a server, so that clients can be
 * tested over TLS. The listening socket is opened here and handed to nginx, which fixes the port
 * before nginx runs.
 */
#include "platform/net/net_test_support.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarnwick {
namespace {

// The lines for the proxy are those of docs/server.md.
constexpr std::string_view kConfiguration = R"(
daemon off; pid nginx.pid; events {{}}
http {{
  access_log off;
  client_body_temp_path t; proxy_temp_path t; fastcgi_temp_path t; uwsgi_temp_path t; scgi_temp_path t;
  server {{
    listen 127.0.0.1:{} ssl;
    ssl_certificate certificate.pem;
    ssl_certificate_key key.pem;
    location / {{
      proxy_pass {};
      proxy_http_version 1.1;
      proxy_set_header Upgrade $http_upgrade;
      proxy_set_header Connection $http_connection;
      proxy_set_header X-Forwarded-For $remote_addr;
    }}
    {}
  }}
}})";

// Returns the socket and its port.
std::pair<int, int> ListenOnAFreePort() {
  // SOCK_CLOEXEC is left out because the child must still have this socket after it has started
  // another program.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  // Port 0 lets the system choose, and getsockname then writes the chosen port back into the
  // address.
  sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (listener < 0 || bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, generic, &size) != 0) {
    throw std::runtime_error("There is no free port");
  }
  return {listener, ntohs(address.sin_port)};
}

}  // namespace

TlsProxy::TlsProxy(const std::string& serverUrl, const std::string& certifiedName,
                   const std::string& locations) {
  const auto& folder = folder_.Path();
  ChildProcess({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                "-nodes", "-subj", "/CN=Test", "-addext", "subjectAltName=DNS:" + certifiedName,
                "-keyout", folder / "key.pem", "-out", folder / "certificate.pem"})
      .Wait();
  // nginx cannot choose a port, but it takes over a socket. Nobody can snatch the port meanwhile,
  // and clients need not wait for it to start.
  const auto [listener, port] = ListenOnAFreePort();
  port_ = port;
  // The stream is a temporary, so the file is written and closed before nginx starts to read it.
  std::ofstream(folder / "nginx.conf") << fmt::format(kConfiguration, port, serverUrl, locations);
  nginx_.emplace(
      std::vector<std::string>{"env", fmt::format("NGINX={};", listener), "/usr/sbin/nginx", "-p",
                               folder, "-c", "nginx.conf", "-e", "stderr"},
      SIGTERM);
  // This closes only the copy in this process; nginx keeps its own.
  close(listener);
}

// The variable holds for the whole process and names a file in this proxy's folder, so it must not
// outlive the proxy.
TlsProxy::~TlsProxy() { unsetenv("SSL_CERT_FILE"); }

std::string TlsProxy::Url(const std::string& host) const {
  return fmt::format("https://{}:{}", host, port_);
}

void TlsProxy::Trust() const {
  setenv("SSL_CERT_FILE", (folder_.Path() / "certificate.pem").c_str(), 1);
}

}  // namespace tarnwick
