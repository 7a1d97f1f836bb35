/*
 * Decides what becomes of each request and when its answer arrives. Receive draws the fate that
 * Serve acts on, and Queue files the answer as due or held. Poll delivers what is due, in order.
 */
#include "support/doubles/scripted.h"

#include <algorithm>

namespace tarnwick {

// The refused mark matters in Serve, which overlooks such an error for a request already answered,
// but not a time-out.
ServiceError Scripted::Refusal(std::string message) {
  return {.message = std::move(message), .refused = true};
}

ServiceError Scripted::TimeOut() { return {.message = "The server did not answer"}; }

void Scripted::FailNext(const std::string& request, ServiceError error) {
  fates_[request].push_back({.isCarriedOut = false, .error = std::move(error)});
}

void Scripted::LoseNextAnswer(const std::string& request) {
  fates_[request].push_back({.error = TimeOut()});
}

void Scripted::HoldNext(const std::string& request) { fates_[request].push_back({.isHeld = true}); }

void Scripted::Release() {
  // Released answers join the end of the queue and still wait for a poll.
  for (auto& deliver : std::exchange(held_, {})) Queue(std::move(deliver), false);
}

int Scripted::Count(std::string_view request) const {
  return static_cast<int>(std::ranges::count(requests_, request));
}

void Scripted::Poll() {
  for (Answer& answer : due_) --answer.pollsToMiss;
  // With latency 2 the count goes 1, 0, -1, so the third poll delivers. Each answer is taken out
  // before it runs, since a reply may send new requests, and those wait for a later poll.
  while (!due_.empty() && due_.front().pollsToMiss < 0) {
    const auto deliver = std::move(due_.front().deliver);
    due_.pop_front();
    deliver();
  }
}

Scripted::Fate Scripted::Receive(const std::string& request) {
  requests_.push_back(request);
  // Scripted fates are not used up while offline.
  if (offline_) return {.isCarriedOut = false, .error = TimeOut()};
  std::deque<Fate>& fates = fates_[request];
  if (fates.empty()) return {};
  Fate fate = std::move(fates.front());
  fates.pop_front();
  return fate;
}

void Scripted::Queue(std::function<void()> deliver, bool isHeld) {
  if (isHeld) {
    held_.push_back(std::move(deliver));
  } else {
    due_.push_back({latency_, std::move(deliver)});
  }
}

}  // namespace tarnwick
