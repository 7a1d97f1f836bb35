// The two kinds of connection. Each keeps itself alive for as long as its socket is open.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/net/connection_limit.h"
#include "server/net/dispatcher.h"
#include "server/rooms/room_hub.h"
#include "server/settings.h"

namespace tarnwick::server {

// Naming the executor spares every operation the cost of a type-erased one.
using Executor = boost::asio::io_context::executor_type;
using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, Executor>;
using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;

struct Site {
  const Settings& settings;
  Dispatcher& dispatcher;
  RoomHub& rooms;
  ConnectionLimit& connections;
};

void ServeHttp(Socket socket, const Site& site);
void ServeRooms(Socket socket, const HttpRequest& upgrade, RoomHub& rooms,
                ConnectionLimit::Slot slot);
// Answers 503 and closes, unless `turningAway` of these are under way already.
void TurnAway(Socket socket, int& turningAway);

}  // namespace tarnwick::server
