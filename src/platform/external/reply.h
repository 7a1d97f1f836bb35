// How an outside service answers. Every request takes a Reply, which is called at most once, on the
// main thread, from Engine::Polled or Engine::Post, and so never before the request has returned.
// A reply whose target has gone is an empty slot, and calling it does nothing.
#pragma once

#include <string>
#include <utility>
#include <variant>

#include <sigc++/sigc++.h>

namespace tarnwick {

struct ServiceError {
  int code = 0;
  // Fit to show a player.
  std::string message;
  // The service said that it did not carry out the request. Without this (a time-out, a broken
  // connection, a failure of the server) it may have done so all the same.
  bool refused = false;
};

// The value of a request that only succeeds or fails.
struct Done {};

template <class T = Done>
class Result {
 public:
  Result(T value) : outcome_(std::move(value)) {}
  Result(ServiceError error) : outcome_(std::move(error)) {}

  explicit operator bool() const { return outcome_.index() == 0; }
  const T& operator*() const { return std::get<T>(outcome_); }
  const T* operator->() const { return &**this; }
  const ServiceError& Error() const { return std::get<ServiceError>(outcome_); }

 private:
  std::variant<T, ServiceError> outcome_;
};

template <class T = Done>
using Reply = sigc::slot<void(const Result<T>&)>;

}  // namespace tarnwick
