/*
 * Runs the server on one event loop: it raises the open file limit, opens the database and binds
 * the listening socket, then accepts until a signal stops the loop. An accepted socket goes on to
 * be served over HTTP or, when descriptors run short, to a brief refusal. Timers on the same loop
 * sweep the rooms and hand tidying to the dispatcher. The order of the members matters, as
 * construction follows it and destruction reverses it.
 */
#include "server/net/server.h"

#include <csignal>
#include <functional>
#include <memory>
#include <sstream>
#include <utility>

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include "server/net/connections.h"
#include "server/support/error_log.h"

namespace tarnwick::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr auto kSweepInterval = std::chrono::seconds(1);
constexpr auto kTidyInterval = std::chrono::hours(1);
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
// Kept from clients, so that a full house cannot starve the database of files.
constexpr rlim_t kReservedFiles = 128;

// Returns the new limit.
rlim_t RaiseOpenFileLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const rlim_t before = limit.rlim_cur;
  limit.rlim_cur = limit.rlim_max;
  // An unlimited hard limit is more than the kernel grants.
  return setrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : before;
}

class Server {
 public:
  explicit Server(Settings settings)
      : settings_(std::move(settings)),
        database_(Database::Open(settings_.database)),
        acceptor_(io_, {asio::ip::make_address(settings_.host), settings_.port}),
        api_(WithPublicUrl(settings_), *database_) {}

  void Run() {
    asio::signal_set signals(io_, SIGTERM, SIGINT);
    signals.async_wait([this](error_code, int) { io_.stop(); });
    Accept();
    Repeat(kSweepInterval, [this] {
      rooms_.Sweep(std::chrono::steady_clock::now());
      ErrorLog::Shared().WriteCounts();
    });
    Repeat(kTidyInterval, [this] { dispatcher_.PostTidying(); });
    spdlog::info("Listening on {}", Url());
    spdlog::info("Open files: {} at most, of which {} are kept for the database", maxFiles_,
                 kReservedFiles);
    io_.run();
    Stop();
  }

 private:
  std::string Url() const {
    std::ostringstream url;
    url << "http://" << acceptor_.local_endpoint();
    return url.str();
  }

  // Runs while `api_` is being built, so `acceptor_` must be bound by then. With port 0 the
  // address shows the port that the system chose.
  Settings WithPublicUrl(Settings settings) const {
    if (settings.publicUrl.empty()) settings.publicUrl = Url();
    return settings;
  }

  // Those already connected go on either way.
  void Accept() {
    acceptor_.async_accept(io_, [this](error_code error, Socket socket) {
      // Closing the acceptor in Stop fails the pending accept, which must not be logged or tried
      // again.
      if (!acceptor_.is_open()) return;
      if (error) {
        ErrorLog::Shared().Write("Cannot accept a connection: " + error.message());
        // An error such as having no descriptors left would return at once, and without the pause
        // the loop would spin.
        return After(kAcceptPause, [this] { Accept(); });
      }
      // Descriptors are given out lowest first, so a high one means that few are left.
      if (socket.native_handle() + kReservedFiles < maxFiles_) {
        // With a limit of 1024, descriptor 895 is served, as 895 + 128 is 1023, and 896 is turned
        // away.
        ServeHttp(std::move(socket), site_);
      } else {
        TurnAway(std::move(socket), turningAway_);
        ErrorLog::Shared().Write(fmt::format(
            "Turned a connection away: {} of the {} open files allowed are kept for the database",
            kReservedFiles, maxFiles_));
      }
      Accept();
    });
  }

  void After(std::chrono::milliseconds delay, std::function<void()> task) {
    auto timer = std::make_shared<asio::steady_timer>(io_, delay);
    // The handler owns its timer, which would otherwise be destroyed, and so cancelled, on return.
    timer->async_wait([timer, task = std::move(task)](error_code) { task(); });
  }

  void Repeat(std::chrono::seconds interval, const std::function<void()>& task) {
    task();
    After(interval, [=, this] { Repeat(interval, task); });
  }

  // Requests that have begun are finished and their answers sent.
  void Stop() {
    constexpr auto kTimeToAnswer = std::chrono::milliseconds(50);
    acceptor_.close();
    dispatcher_.Stop();
    io_.restart();
    // The repeating timers always leave work pending, so a plain run would not return.
    io_.run_for(kTimeToAnswer);
    spdlog::info("Stopped");
  }

  const Settings settings_;
  // Comes before `database_`, so the limit is raised before the database opens its files.
  const rlim_t maxFiles_ = RaiseOpenFileLimit();
  const std::unique_ptr<Database> database_;
  // These outlive the connections, which end with `io_`.
  ConnectionLimit connections_{settings_.connectionsPerAddress};
  RoomHub rooms_{settings_.connectionsPerAddress > 0};
  // Destroying `io_` drops the handlers that keep turned-away connections alive, and their
  // destructors still count down here.
  int turningAway_ = 0;
  asio::io_context io_{1};
  tcp::acceptor acceptor_;
  Api api_;
  Dispatcher dispatcher_{api_};
  const Site site_{settings_, dispatcher_, rooms_, connections_};
};

}  // namespace

void Serve(Settings settings) { Server(std::move(settings)).Run(); }

}  // namespace tarnwick::server
