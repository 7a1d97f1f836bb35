// Timed behaviour written as a coroutine:
//
//   Routine Lamp::Blink(int times) { ...; co_await Seconds(0.5f); ... }
//   StartRoutine(Blink(3));
//
// A routine is a member function that takes its parameters by value, never a capturing lambda. It
// may await another routine.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tarnwick {

// What a routine is waiting for.
struct Wait {
  enum class Kind { Time, EndOfFrame };

  Kind kind = Kind::Time;
  float seconds = 0;
};

// Resumes in the first later frame by which that much time has passed.
inline Wait Seconds(float seconds) { return {Wait::Kind::Time, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
// Resumes after this frame's updates and layout, before it is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    auto await_transform(Routine routine);

    Wait wait;
    Routine* awaited = nullptr;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // Runs up to the next wait or the end, and throws what the routine throws.
  void Resume();
  bool IsDone() const { return coroutine_.done(); }
  Wait CurrentWait() const;

 private:
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  void Advance();
  void RethrowFailure() const;

  Coroutine coroutine_;
};

inline auto Routine::promise_type::await_transform(Routine routine) {
  struct Awaiter {
    bool await_ready() {
      inner.Advance();
      return inner.IsDone();
    }
    void await_suspend(Coroutine outer) { outer.promise().awaited = &inner; }
    void await_resume() const { inner.RethrowFailure(); }

    Routine inner;
  };
  return Awaiter{std::move(routine)};
}

}  // namespace tarnwick
