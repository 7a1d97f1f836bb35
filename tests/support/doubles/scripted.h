// What the doubles of outside services share: a request is answered at the next poll, unless the
// test has said that it is to fail, to be late or to stay unanswered.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/external/reply.h"

namespace tarnwick {

// A request is named after its operation ("GetStatistics"), a cloud function after itself.
class Scripted {
 public:
  static ServiceError Refusal(std::string message = "The request was refused");
  static ServiceError TimeOut();

  // Each decides the fate of one more request of that name.
  void FailNext(const std::string& request, ServiceError error = Refusal());
  // It is carried out, but its caller is told of a time-out.
  void LoseNextAnswer(const std::string& request);
  // It is carried out, but answered only after Release, if ever.
  void HoldNext(const std::string& request);
  void Release();

  // Every request times out.
  void SetOffline(bool offline) { offline_ = offline; }
  // How many polls an answer misses.
  void SetLatency(int polls) { latency_ = polls; }

  const std::vector<std::string>& Requests() const { return requests_; }
  int Count(std::string_view request) const;
  void ClearRequests() { requests_.clear(); }
  // Nothing is left to answer but what is held.
  bool IsIdle() const { return due_.empty(); }

  void Poll();

 protected:
  Scripted() = default;
  ~Scripted() = default;

  // `carryOut` does the service's work and gives the outcome.
  // `isAnswered`: the service has done this very request before, and answers it as it did then
  // instead of refusing it. A time-out or a hold still befalls it.
  template <class T, class Work>
  void Serve(const std::string& request, const Reply<T>& reply, Work carryOut,
             bool isAnswered = false) {
    Fate fate = Receive(request);
    if (isAnswered && fate.error && fate.error->refused) fate = {.isHeld = fate.isHeld};
    Result<T> result = fate.isCarriedOut ? Result<T>(carryOut()) : Result<T>(*fate.error);
    if (fate.error) result = *fate.error;
    Queue([reply, result] { reply(result); }, fate.isHeld);
  }

 private:
  struct Fate {
    bool isCarriedOut = true;
    bool isHeld = false;
    std::optional<ServiceError> error;
  };

  struct Answer {
    int pollsToMiss;
    std::function<void()> deliver;
  };

  Fate Receive(const std::string& request);
  void Queue(std::function<void()> deliver, bool isHeld);

  std::map<std::string, std::deque<Fate>> fates_;
  std::vector<std::string> requests_;
  std::deque<Answer> due_;
  std::vector<std::function<void()>> held_;
  int latency_ = 0;
  bool offline_ = false;
};

}  // namespace tarnwick
