/*
 * Judges whether a request's header leaves a single reading of where the request ends and which
 * host it names. One check scans the raw text, the others look fields up in the parsed header, and
 * none keeps state.
 */
#include "server/net/http_framing.h"

#include <iterator>

#include <boost/beast/core/string.hpp>

namespace tarnwick::server::http_framing {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

constexpr unsigned kHttp11 = 11;

}  // namespace

bool HasUnsafeLines(std::string_view header) {
  for (std::size_t end = header.find('\n'); end != std::string_view::npos;
       end = header.find('\n', end + 1)) {
    if (end == 0 || header[end - 1] != '\r') return true;
    const bool continues =
        end + 1 < header.size() && (header[end + 1] == ' ' || header[end + 1] == '\t');
    if (continues) return true;
  }
  return false;
}

bool HasUnclearLength(const Header& header) {
  const auto [first, end] = header.equal_range(http::field::transfer_encoding);
  // A second field fails even if both say chunked, and so does a list such as "gzip, chunked",
  // since the whole value is compared.
  return first != end && (std::next(first) != end || !beast::iequals(first->value(), "chunked"));
}

bool HasWrongHost(const Header& header) {
  const auto [first, end] = header.equal_range(http::field::host);
  const auto count = std::distance(first, end);
  // Two equal Host fields still count as two.
  return count > 1 || (count == 0 && header.version() >= kHttp11);
}

bool EndsItsConnection(const Header& header) {
  return header.version() < kHttp11 && header.count(http::field::transfer_encoding) > 0;
}

bool ExpectsContinue(const Header& header) {
  return header.version() >= kHttp11 && beast::iequals(header[http::field::expect], "100-continue");
}

}  // namespace tarnwick::server::http_framing
