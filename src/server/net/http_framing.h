// What makes a request's bytes unfit to be read: a header that a proxy in front may read otherwise
// than the server does, and so end the request elsewhere.
#pragma once

#include <string_view>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace tarnwick::server::http_framing {

using Header = boost::beast::http::request_header<>;

// Judges the header's bytes as they came, before the parser has read them: a line that continues
// the one before it, which the parser would quietly join to it, or a line that ends in a bare LF.
bool HasUnsafeLines(std::string_view header);

// Only chunked alone says where the body ends. The parser would take a length beside any other
// coding, or no body at all, and read what follows as the next request.
bool HasUnclearLength(const Header& header);

// A request of HTTP/1.1 names its host once; one of HTTP/1.0 may leave it out.
bool HasWrongHost(const Header& header);

// A length given by an older client than chunked: the request is answered and the connection
// closed, since whatever follows may be part of its body.
bool EndsItsConnection(const Header& header);

// The client waits for a word before it sends the body.
bool ExpectsContinue(const Header& header);

}  // namespace tarnwick::server::http_framing
