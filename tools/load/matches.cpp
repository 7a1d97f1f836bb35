/*
 * Seats two connections in each match, sends events at an even pace from the calling thread and
 * times their arrival on another. Each event carries its time of sending, so a latency needs no
 * record of what was sent. Both threads use the same seats: one sends while the other receives.
 * The run ends when as many events have arrived as were sent, or when the time for stragglers is
 * over.
 */
#include <array>
#include <atomic>
#include <charconv>
#include <deque>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include "benchmarks.h"
#include "seat.h"

namespace tarnwick::load {
namespace {

constexpr std::size_t kEventBytes = 120;
// Written by Event and searched for by Time, so the two must use the same text.
constexpr std::string_view kSentAt = R"("at":")";
constexpr auto kTimeForStragglers = std::chrono::seconds(10);

// A move, as to size and shape, that carries the moment at which it was sent.
std::string Event() {
  constexpr std::string_view kEnd = R"("}})";
  std::string event = fmt::format(R"({{"op":"event","code":2,"content":{{{}{}","Player":1,"UID":")",
                                  kSentAt, Clock::now().time_since_epoch().count());
  // Fills the last string with x up to 117 bytes, and the 3 bytes of the ending make 120. The part
  // before it is well short of that, so nothing is cut off.
  event.resize(kEventBytes - kEnd.size(), 'x');
  return event.append(kEnd);
}

// Listens to every seat on a thread of its own, and times the events that arrive.
class Listener {
 public:
  Listener() : thread_(std::bind_front(&Listener::Listen, this)) {}
  ~Listener() {
    // The thread must be done before the descriptor that it waits on is closed.
    Stop();
    close(epoll_);
  }

  void Add(Seat& seat) const {
    // Keeps the seat's address, so a seat must not move while it is listened to.
    epoll_event event{EPOLLIN, {&seat}};
    epoll_ctl(epoll_, EPOLL_CTL_ADD, seat.Descriptor(), &event);
  }

  std::int64_t Delivered() const { return delivered_; }

  std::vector<Clock::duration> Stop() {
    // Assigning an empty jthread asks the old one to stop and joins it. Afterwards the latencies
    // can be read without a lock, and a second call, as from the destructor, does no harm.
    thread_ = {};
    return {latencies_.begin(), latencies_.end()};
  }

 private:
  void Listen(const std::stop_token& stop) {
    // Also the longest that an idle thread takes to notice a request to stop.
    constexpr int kWaitMilliseconds = 50;
    std::array<epoll_event, 256> ready{};
    while (!stop.stop_requested()) {
      const int count = epoll_wait(epoll_, ready.data(), ready.size(), kWaitMilliseconds);
      // A failed wait returns -1, and the loop is then skipped.
      for (int i = 0; i < count; ++i) {
        Seat& seat = *static_cast<Seat*>(ready[i].data.ptr);
        if (!seat.Receive([this](std::string_view message) { Time(message); })) {
          // A socket that has hung up would otherwise be reported as ready at every wait.
          epoll_ctl(epoll_, EPOLL_CTL_DEL, seat.Descriptor(), nullptr);
        }
      }
    }
  }

  void Time(std::string_view message) {
    const auto found = message.find(kSentAt);
    // Other messages, such as the news that a player has entered, carry no time and are not
    // counted.
    if (found == std::string_view::npos) return;
    Clock::rep sentAt = 0;
    std::from_chars(message.begin() + found + kSentAt.size(), message.end(), sentAt);
    latencies_.push_back(Clock::now().time_since_epoch() - Clock::duration(sentAt));
    ++delivered_;
  }

  const int epoll_ = epoll_create1(0);
  std::deque<Clock::duration> latencies_;
  // Atomic because the sending side reads it while the thread is still counting.
  std::atomic<std::int64_t> delivered_ = 0;
  // Declared last, since the thread starts at once and uses the members above.
  std::jthread thread_;
};

// Each match takes two sockets, so 12000 matches need 24000 descriptors, more than the usual soft
// limit.
void RaiseOpenFileLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

void StartMatch(std::uint16_t port, std::deque<Seat>& seats, const Listener& listener) {
  // The process id keeps runs apart, and the count of seats, which grows by two, keeps the matches
  // of one run apart.
  const std::string name = fmt::format("{}-{}", getpid(), seats.size());
  Seat& host = seats.emplace_back(port);
  host.Ask(fmt::format(R"({{"op":"create","name":"{}","nickname":"Host","visible":false,)"
                       R"("maxPlayers":2,"properties":{{"variant":"Regular"}},"listed":[]}})",
                       name),
           "joined");
  // Adding to the end of a deque leaves its elements in place, so the reference to the host stays
  // valid.
  Seat& guest = seats.emplace_back(port);
  guest.Ask(fmt::format(R"({{"op":"join","name":"{}","nickname":"Guest"}})", name), "joined");
  // Added only after both have been answered, so that the listener does not take the replies that
  // Ask waits for.
  listener.Add(host);
  listener.Add(guest);
}

// Spread evenly over each second. A seat that has been dropped counts as sending, and so as a loss.
std::int64_t SendEvents(const std::deque<Seat>& seats, std::chrono::seconds length) {
  const auto start = Clock::now();
  const std::int64_t total = std::ssize(seats) * length.count();
  for (std::int64_t i = 0; i < total; ++i) {
    // Each moment is worked out from the start, so a late event does not delay the rest. With 4
    // seats they go out at 0, 250, 500 and 750 milliseconds.
    std::this_thread::sleep_until(start + Clock::duration(std::chrono::seconds(i)) / seats.size());
    seats[i % seats.size()].Send(Event());
  }
  return total;
}

}  // namespace

Json Matches(const Run& run, int matches) {
  RaiseOpenFileLimit();
  // Declared before the listener, so that its thread has ended before the seats are destroyed.
  std::deque<Seat> seats;
  Listener listener;
  for (int i = 0; i < matches; ++i) StartMatch(run.port, seats, listener);

  const std::int64_t sent = SendEvents(seats, run.length);
  const auto deadline = Clock::now() + kTimeForStragglers;
  // Ends as soon as all have arrived. Events that were lost make it wait until the deadline.
  while (listener.Delivered() < sent && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const auto latencies = listener.Stop();
  Json report = {{"connections", seats.size()},
                 {"sent", sent},
                 {"delivered", latencies.size()},
                 {"lost", sent - std::ssize(latencies)}};
  report.update(Percentiles(latencies));
  return report;
}

}  // namespace tarnwick::load
