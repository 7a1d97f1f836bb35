/*
 * Measures how fast the server takes published games, and how much a crowd signing in slows down
 * one other player. Both loads create their players first, then have threads repeat a step until a
 * given end and merge the times they took. The threads hold pointers into the vector of players,
 * so it must neither grow nor go away before Collect has waited for them.
 */
#include <future>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "benchmarks.h"
#include "player.h"

namespace tarnwick::load {
namespace {

using Latencies = std::vector<Clock::duration>;

std::vector<Player> Register(const Run& run, int count) {
  std::vector<Player> players;
  players.reserve(count);
  for (int i = 0; i < count; ++i) players.emplace_back(run.port);
  return players;
}

// The end is checked only before a step, so the last one may run past it and still counts. The
// pause is not part of any latency.
Latencies Repeat(Clock::time_point end, Clock::duration pause, const std::function<void()>& step) {
  Latencies latencies;
  for (auto start = Clock::now(); start < end; start = Clock::now()) {
    step();
    latencies.push_back(Clock::now() - start);
    std::this_thread::sleep_for(pause);
  }
  return latencies;
}

// A thread for each player.
std::vector<std::future<Latencies>> RepeatForAll(std::vector<Player>& players,
                                                 Clock::time_point end, void (Player::*step)()) {
  std::vector<std::future<Latencies>> threads;
  threads.reserve(players.size());
  for (Player& player : players) {
    // The async policy gives each player a real thread. Without it a step could be put off until
    // get is called.
    threads.push_back(std::async(std::launch::async, Repeat, end, Clock::duration::zero(),
                                 std::bind_front(step, &player)));
  }
  return threads;
}

Latencies Collect(std::vector<std::future<Latencies>> threads) {
  Latencies all;
  // Waits for each thread in turn, and throws again here what a step has thrown.
  for (auto& thread : threads) std::ranges::copy(thread.get(), std::back_inserter(all));
  return all;
}

}  // namespace

Json Publications(const Run& run, int players) {
  auto all = Register(run, players);
  const auto start = Clock::now();
  const Latencies latencies = Collect(RepeatForAll(all, start + run.length, &Player::PublishGame));
  // Taken after the last thread is done, so the rate is over the real time and not the planned
  // one.
  const std::chrono::duration<double> took = Clock::now() - start;

  std::int64_t kept = 0;
  // Compares with the server's own count: 5000 publications of which it kept 4990 are reported as
  // 10 lost.
  for (Player& player : all) kept += player.ReadGameCount();
  Json report = {{"publications", latencies.size()},
                 {"perSecond", static_cast<int>(latencies.size() / took.count())},
                 {"lost", std::ssize(latencies) - kept}};
  report.update(Percentiles(latencies));
  return report;
}

Json SignInBurst(const Run& run, int signIns) {
  auto crowd = Register(run, signIns);
  Player bystander(run.port);
  // A run of 10 seconds spends 5 on the bystander alone and 5 with the burst.
  const auto half = Clock::duration(run.length) / 2;
  const auto probe = [&] {
    // One latency covers a publication and a read together.
    return Percentiles(Repeat(Clock::now() + half, std::chrono::milliseconds(2), [&] {
      bystander.PublishGame();
      bystander.ReadGameCount();
    }));
  };

  const Json alone = probe();
  // The threads start at once and the probe runs beside them, both for about the same half.
  auto burst = RepeatForAll(crowd, Clock::now() + half, &Player::SignIn);
  const Json duringBurst = probe();
  return {{"signIns", Collect(std::move(burst)).size()},
          {"alone", alone},
          {"duringBurst", duringBurst}};
}

}  // namespace tarnwick::load
