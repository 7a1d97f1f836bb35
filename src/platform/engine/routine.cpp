/*
 * Steps a coroutine from wait to wait, through any routine it awaits.
 */
#include "platform/engine/routine.h"

namespace tarnwick {

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

void Routine::Resume() {
  Advance();
  RethrowFailure();
}

Wait Routine::CurrentWait() const {
  const promise_type& promise = coroutine_.promise();
  return promise.awaited ? promise.awaited->CurrentWait() : promise.wait;
}

void Routine::Advance() {
  if (Routine*& awaited = coroutine_.promise().awaited) {
    awaited->Advance();
    if (!awaited->IsDone()) return;
    // Cleared before the outer routine resumes, since that rethrows the inner one's failure, if
    // any, and then destroys the inner routine.
    awaited = nullptr;
  }
  coroutine_.resume();
}

void Routine::RethrowFailure() const {
  if (const auto& failure = coroutine_.promise().failure) std::rethrow_exception(failure);
}

}  // namespace tarnwick
