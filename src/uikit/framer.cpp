/*
 * Plays a list of sprites on an overlay image. Begin sets up the overlay, the counters and the
 * first picture once; after that OnFixedUpdate counts down and moves to a random frame, the next
 * in a run, or the next in the list, in that order of preference. Show sets active_, and a frame
 * that cannot be shown stops the playback.
 */
#include "uikit/framer.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace tarnwick {

void Framer::Begin() {
  if (std::exchange(begun_, true)) return;
  if (FrameCount() < 2) return Log::Warning("Framer: too few frames on {}", GetNode().Name());

  auto& seq = settings_.seq;
  // Without a break the whole list is one run.
  if (!seq.empty() && std::ranges::find(seq, kBreak) == seq.end()) seq.insert(seq.begin(), kBreak);
  for (std::size_t position = 0; position < seq.size(); ++position) {
    // A seq of {-1, 0, 1, -1, 2, 3} has its breaks at positions 0 and 3.
    if (seq[position] == kBreak) breaks_.push_back(position);
  }
  if (!seq.empty()) ChooseRun();

  image_ = AddOverlayImage(GetNode(), "animator", settings_.animationMaterial);
  image_->SetColor(settings_.animationColor);
  untilNextFrame_ = StepsIn(settings_.animationSpeed);
  delay_ = settings_.animateImmediately ? 0 : StepsIn(settings_.sequenceDelay);
  active_ = true;
  AwaitSteps();
  const int first = settings_.randomFrame ? RandomRange(0, FrameCount()) : settings_.currentFrame;
  // Comes after active_ is set, since Show may clear it.
  Show(first >= 0 && first < FrameCount() ? first : 0);
}

void Framer::OnFixedUpdate() {
  if (!active_ || !image_) return;
  // The frame counter stands still until the delay has run out, because && skips its right side.
  const bool due = RunsOut(delay_) && RunsOut(untilNextFrame_);
  if (due) ShowNextFrame();
  // The picture changes only at its next frame.
  if (active_ && image_) AwaitSteps(std::max(delay_, 0.0f) + std::max(untilNextFrame_, 0.0f));
}

void Framer::ShowNextFrame() {
  untilNextFrame_ = StepsIn(settings_.animationSpeed);
  if (settings_.randomFrame) {
    Show(RandomRange(0, FrameCount()));
  } else if (!settings_.seq.empty()) {
    AdvanceInRun();
  } else {
    AdvanceInOrder();
  }
}

// Lands on the break itself; AdvanceInRun steps past it to the run's first frame.
void Framer::ChooseRun() { position_ = breaks_[RandomRange(0, static_cast<int>(breaks_.size()))]; }

void Framer::AdvanceInRun() {
  const auto& seq = settings_.seq;
  ++position_;
  if (position_ < seq.size() && seq[position_] != kBreak) return Show(seq[position_]);
  // The last picture stays up during the rest.
  ChooseRun();
  Rest();
}

void Framer::AdvanceInOrder() {
  if (shown_ + 1 < FrameCount()) return Show(shown_ + 1);
  if (settings_.animateOnce) return image_->GetNode().Destroy();
  Show(0);
  Rest();
}

void Framer::Show(int frame) {
  active_ = frame >= 0 && frame < FrameCount() && settings_.frame[frame];
  if (!active_) return Log::Warning("Framer: no frame {} on {}", frame, GetNode().Name());
  shown_ = frame;
  image_->SetSprite(settings_.frame[frame]);
}

void Framer::Rest() {
  const float steps = StepsIn(settings_.sequenceDelay);
  delay_ = settings_.randomDelay ? std::trunc(Varied(steps)) : steps;
}

}  // namespace tarnwick
