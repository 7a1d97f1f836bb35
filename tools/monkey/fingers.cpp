/*
 * Queues gestures as timed steps and plays them as the frames go by. A gesture only appends steps
 * and returns, and Advance later runs those that are due, in the order in which they were queued.
 */
#include "monkey/fingers.h"

#include <utility>

namespace tarnwick {

using Phase = PointerInput::Phase;

void Fingers::Advance(float seconds) {
  while (!steps_.empty()) {
    Step& step = steps_.front();
    // Only the first step is charged with the frame's time, and the rest see zero. A wait of 0.05
    // s in a frame of 0.1 s ends, but the surplus is not passed on to the next wait.
    step.delay -= std::exchange(seconds, 0);
    if (step.delay > 0) return;
    if (step.make) step.make();
    // The step is removed after it has run, because removing it destroys the function.
    steps_.pop_front();
  }
}

void Fingers::Wait(float seconds) { steps_.push_back({seconds, {}}); }

void Fingers::Tap(Vec2 point) {
  Touch(Phase::Down, point);
  Touch(Phase::Up, point);
}

void Fingers::Tap(std::string what) {
  steps_.push_back({0, [this, what = std::move(what)] {
                      // The search happens when the step's turn comes, so the name may belong to
                      // something that earlier steps brought up.
                      const Node* node = game_.Find(what);
                      if (!node) return;
                      for (const Phase phase : {Phase::Down, Phase::Up}) {
                        game_.Send(phase, CentreOf(*node));
                      }
                    }});
}

void Fingers::TapBoth(Vec2 first, Vec2 second) {
  for (const Phase phase : {Phase::Down, Phase::Up}) {
    Touch(phase, first, 1);
    Touch(phase, second, 2);
    // The wait after the first phase keeps both pointers down until a later Advance.
    Wait(0.05f);
  }
}

void Fingers::Drag(Vec2 from, Vec2 to, float seconds) {
  constexpr int kMoves = 3;
  Touch(Phase::Down, from);
  for (int move = 1; move <= kMoves; ++move) {
    Wait(seconds / kMoves);
    // A drag from 0 to 30 moves to 10, 20 and 30, so the finger is already at its goal when it
    // lifts.
    Touch(Phase::Move, Lerp(from, to, static_cast<float>(move) / kMoves));
  }
  Touch(Phase::Up, to);
}

void Fingers::Send(Input input) {
  steps_.push_back({0, [this, input = std::move(input)] { game_.GetEngine().Send(input); }});
}

void Fingers::Touch(Phase phase, Vec2 point, int pointer) {
  Send(PointerInput{phase, game_.GetEngine().CanvasToPixel(point), pointer});
}

}  // namespace tarnwick
