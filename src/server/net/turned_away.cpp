// A connection for which the server has no file to spare is told so, rather than reset.
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "server/api/http.h"
#include "server/net/connections.h"

namespace tarnwick::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

// Each of them holds a file of the reserve for this long at most.
constexpr int kMostAtOnce = 16;
constexpr auto kLingerTime = std::chrono::seconds(1);

std::string Answer() {
  const Response refusal = Refusal::Unavailable().ToResponse();
  http::response<http::string_body> message(static_cast<http::status>(refusal.status), 11,
                                            refusal.body);
  message.set(http::field::content_type, refusal.contentType);
  message.set(http::field::cache_control, "no-store");
  message.keep_alive(false);
  // Sets Content-Length from the body, so the client knows where the answer ends.
  message.prepare_payload();
  std::ostringstream text;
  text << message;
  return text.str();
}

// Owns one refused socket from the answer to the close. The pending handlers share ownership, so
// the object goes, and its place in the count is freed, once the last of them has run or been
// dropped.
class TurnedAway : public std::enable_shared_from_this<TurnedAway> {
 public:
  TurnedAway(Socket socket, int& count)
      : socket_(std::move(socket)), timer_(socket_.get_executor()), count_(count) {
    ++count_;
  }
  TurnedAway(const TurnedAway&) = delete;
  TurnedAway& operator=(const TurnedAway&) = delete;
  ~TurnedAway() { --count_; }

  void Start() {
    // Built once and kept for good, since the write needs its bytes to stay in place until it
    // completes.
    static const std::string answer = Answer();
    timer_.expires_after(kLingerTime);
    // Ignores its error code on purpose, so a cancelled wait closes the socket just as an expired
    // one does.
    timer_.async_wait([self = shared_from_this()](error_code) {
      error_code ignored;
      std::ignore = self->socket_.close(ignored);
    });
    asio::async_write(socket_, asio::buffer(answer),
                      [self = shared_from_this()](error_code error, std::size_t) {
                        if (error) return self->Stop();
                        std::ignore = self->socket_.shutdown(Socket::shutdown_send, error);
                        self->Drain();
                      });
  }

 private:
  // Closing with the request unread would reset the connection, and the answer with it.
  void Drain() {
    socket_.async_read_some(asio::buffer(discarded_),
                            [self = shared_from_this()](error_code error, std::size_t) {
                              // The client closing its side arrives here as an end-of-file error,
                              // so the file is given back before the time is up.
                              if (error) return self->Stop();
                              self->Drain();
                            });
  }

  void Stop() { timer_.cancel(); }

  // Stays ahead of `timer_`, whose initializer asks it for the executor.
  Socket socket_;
  asio::steady_timer timer_;
  int& count_;
  std::array<char, 1024> discarded_{};
};

}  // namespace

void TurnAway(Socket socket, int& turningAway) {
  // With 16 under way the next socket is destroyed on return, which closes it without an answer.
  if (turningAway >= kMostAtOnce) return;
  std::make_shared<TurnedAway>(std::move(socket), turningAway)->Start();
}

}  // namespace tarnwick::server
