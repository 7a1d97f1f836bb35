/*
 * Steps a headless game from one frame to the moment its pacer names for the next. now_ is the
 * last frame's moment, while at_ may run past it as the window sleeps. Each step compares the new
 * drawing with the last one and tells the pacer whether it changed, and the pacer then sets the
 * following wait, given also when the engine is next due.
 */
#include "support/headless/still_window.h"

#include "platform/desktop/frame_pacer.h"

namespace tarnwick {

StillWindow::StillWindow(Headless& game)
    : game_(game),
      now_(Moment() + std::chrono::hours(1)),
      at_(now_),
      pacer_(std::make_unique<FramePacer>(now_)),
      nextFrame_(now_ + std::chrono::milliseconds(1)),
      shown_(game.Drawing()) {}

StillWindow::~StillWindow() = default;

bool StillWindow::SleepsUntilInput() const { return nextFrame_ == Moment::max(); }

double StillWindow::SecondsToNextFrame() const {
  return std::chrono::duration<double>(nextFrame_ - now_).count();
}

// Counts from at_, so two runs of 5 seconds cover 10 even if no frame falls in them.
StillWindow::Moment StillWindow::Later(double seconds) const {
  return at_ + std::chrono::round<Moment::duration>(std::chrono::duration<double>(seconds));
}

void StillWindow::Run(double seconds) {
  const Moment end = Later(seconds);
  while (nextFrame_ <= end) Step();
  at_ = end;
}

bool StillWindow::RunUntil(const std::function<bool()>& done, double patience) {
  const Moment end = Later(patience);
  while (!done() && nextFrame_ <= end) Step();
  at_ = done() ? now_ : end;
  return done();
}

void StillWindow::WakeAfter(double seconds) {
  at_ = now_;
  // An earlier frame stands: one due in 2 seconds comes before a wake after 5.
  nextFrame_ = std::min(nextFrame_, Later(seconds));
  Step();
}

void StillWindow::Step() {
  Engine& engine = game_.GetEngine();
  // Taken first, as the next line closes the gap it measures.
  const auto elapsed = static_cast<float>(SecondsToNextFrame());
  now_ = at_ = nextFrame_;
  if (afterRest_) {
    game_.Rest(elapsed);
  } else {
    game_.Frame(elapsed);
  }
  ++frames_;
  DrawList drawn = game_.Drawing();
  const bool changed = drawn != shown_;
  shown_ = std::move(drawn);
  if (changed) changes_.push_back(engine.Time());
  pacer_->NoteFrame(changed, now_);

  std::optional<FramePacer::Seconds> due;
  if (const std::optional<double> seconds = engine.SecondsUntilDue()) {
    due = FramePacer::Seconds(*seconds);
  }
  nextFrame_ = pacer_->NextWait(now_, engine.TargetFrameRate(), due, engine.MayBeMoving()).until;
  afterRest_ = pacer_->HasRested();
}

}  // namespace tarnwick
