// Where the server is: http[s]://host[:port][/prefix].
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick {

struct ServerAddress {
  // Throws DataError, with a text fit to show whoever typed the address.
  static ServerAddress Parse(std::string_view url);

  bool IsLoopback() const;

  bool secure = false;
  // As in the URL, for the Host header.
  std::string authority;
  // An IPv6 address stands without its brackets.
  std::string host;
  std::uint16_t port = 0;
  // Empty, or a path without a final slash.
  std::string prefix;
};

}  // namespace tarnwick
