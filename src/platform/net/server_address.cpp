#include "platform/net/server_address.h"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/format.h>

#include "platform/core/json.h"
#include "platform/core/text.h"

namespace tarnwick {
namespace {

constexpr std::uint16_t kHttpPort = 80;
constexpr std::uint16_t kHttpsPort = 443;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool IsAllowed(char c) { return c > ' ' && c <= '~' && c != '@' && c != '?' && c != '#'; }

// The port is 0 when it is no port.
void SplitAuthority(ServerAddress& address) {
  std::string_view host = address.authority;
  address.port = address.secure ? kHttpsPort : kHttpPort;
  // In a bare "[::1]" the last colon belongs to the address, so a closing bracket at the end means
  // that no port was given. "[::1]:8080" is cut at its last colon.
  if (const auto colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
    address.port = ParseInteger<std::uint16_t>(host.substr(colon + 1)).value_or(0);
    host = host.substr(0, colon);
  }
  if (host.ends_with(']') && TakePrefix(host, "[")) host.remove_suffix(1);
  address.host = ToLower(host);
}

}  // namespace

ServerAddress ServerAddress::Parse(std::string_view url) {
  std::string_view rest = url;
  ServerAddress address{.secure = TakePrefix(rest, "https://")};
  const bool hasScheme = address.secure || TakePrefix(rest, "http://");
  while (rest.ends_with('/')) rest.remove_suffix(1);
  address.authority = rest.substr(0, rest.find('/'));
  address.prefix = rest.substr(address.authority.size());
  SplitAuthority(address);
  if (!hasScheme || address.host.empty() || address.port == 0 ||
      !std::ranges::all_of(rest, IsAllowed)) {
    throw DataError(fmt::format("'{}' is not of the form http[s]://host[:port]", url));
  }
  return address;
}

bool ServerAddress::IsLoopback() const {
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "::1";
}

}  // namespace tarnwick
