/*
 * Parses the clip lists into Playback entries and plays them on one image layer, or on two that
 * cross-fade. Begin reads the clips on the first start and only rewinds the active one on later
 * starts; a DataError leads to ShutDown, which empties the lists so that the next Begin reads them
 * again. On each step the delay and then the frame time count down, Advance moves to the next
 * entry, and FinishClip picks what follows the last one. An index such as clipActive_ counts for
 * both clips_ and settings_.clip, so the two must keep the same order.
 */
#include "uikit/sequence.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

float ReadNumber(std::string_view entry, const char* fault) {
  const std::string text(Trim(entry));
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The copy into a string provides a terminator to test against: from_chars stops at the x of
  // "12x", where *end is not '\0'. It also accepts "inf" and "nan", which the finite check
  // refuses.
  if (error != std::errc() || *end != '\0' || !std::isfinite(number)) throw DataError(fault);
  return number;
}

std::vector<float> ReadFrameList(const std::string& text, std::size_t frames) {
  if (text.size() < 2) throw DataError("missing frames");
  std::vector<float> entries;
  for (const std::string_view entry : Split(text, ',')) {
    entries.push_back(ReadNumber(entry, "bad value in frame list"));
    if (entries.back() > static_cast<float>(frames) - 1) {
      throw DataError("frame list value out of bounds");
    }
  }
  // A hold belongs to the frame after it.
  if (entries.back() < 0) throw DataError("bad value in frame list");
  return entries;
}

std::size_t ReadClipNumber(std::string_view entry, std::size_t clips) {
  const float number = ReadNumber(entry, "bad value in clip list");
  if (number < 0) throw DataError("clip list value cannot be negative");
  if (number > static_cast<float>(clips) - 1) throw DataError("clip list value out of bounds");
  return static_cast<std::size_t>(number);
}

void CheckTiming(const Sequence::Clip& clip, std::size_t entries) {
  if (clip.clipSpeed <= 0) throw DataError("bad clip speed");
  if (clip.clipStart < Sequence::kRandomStart || clip.clipStart >= static_cast<int>(entries)) {
    throw DataError("animation start out of range");
  }
}

}  // namespace

void Sequence::Begin() {
  finished_ = false;
  active_ = true;
  AwaitSteps();
  if (!clips_.empty()) {
    // A later start waits out the delay again but goes on from the entry reached before, which
    // Rewind would move back to clipStart.
    const std::size_t position = clips_[clipActive_].position;
    Rewind(clipActive_);
    clips_[clipActive_].position = position;
    return;
  }
  try {
    ReadClips();
  } catch (const DataError& fault) {
    Log::Warning("SEQUENCE {}", fault.what());
    return ShutDown();
  }
  AddLayers();
  if (settings_.clipRandom) clipActive_ = RandomRange(0, static_cast<int>(clips_.size()));
  // The strip's first entry wins over a randomly drawn clip.
  if (!strip_.empty()) clipActive_ = strip_.front();
  ShowFrame();
  if (settings_.frameBlend) Advance();
}

void Sequence::ReadClips() {
  if (!settings_.frameSheet.empty()) {
    settings_.frames = GetEngine().GetResources().GetSprites("Sprites/" + settings_.frameSheet);
  }
  const std::size_t count = settings_.clip.size();
  if (count == 0) throw DataError("missing frames");
  for (const Clip& clip : settings_.clip) {
    clips_.push_back({ReadFrameList(clip.clipFrames, settings_.frames.size())});
    if (!clip.clipSwitch.empty()) clips_.back().next = ReadClipNumber(clip.clipSwitch, count);
  }
  if (settings_.clipStrip.size() >= 2) {
    for (const auto entry : Split(settings_.clipStrip, ',')) {
      strip_.push_back(ReadClipNumber(entry, count));
    }
  }
  for (std::size_t index = 0; index < count; ++index) {
    Clip& clip = settings_.clip[index];
    const std::size_t entries = clips_[index].entries.size();
    CheckTiming(clip, entries);
    if (clip.clipName.empty()) clip.clipName = fmt::format("Clip {:03}", index);
    Rewind(index);
    if (clip.clipStart == kRandomStart) {
      clips_[index].position = RandomRange(0, static_cast<int>(entries) - 1);
    }
  }
}

void Sequence::AddLayers() {
  for (int index = 0; index < (settings_.frameBlend ? 2 : 1); ++index) {
    Image& image =
        AddOverlayImage(GetNode(), fmt::format("animator{}", index), settings_.frameMaterial);
    Vec2 mirror{1};
    if (settings_.frameRandomX && RandomSign() < 0) mirror = {-1, 1};
    // A mirrored y replaces a mirrored x, so a layer is never mirrored both ways. Each layer draws
    // for itself, and a mirrored one is not rotated.
    if (settings_.frameRandomY && RandomSign() < 0) mirror = {1, -1};
    image.GetNode().SetScale(mirror);
    image.GetNode().SetRotation(mirror == Vec2(1) ? settings_.frameRotate : 0);
    layers_.push_back({image, index == 0 ? 1.0f : 0.0f});
  }
  StepLayers();
}

void Sequence::Restart() {
  if (clips_.empty()) return SetEnabled(true);
  Rewind(clipActive_);
  stripIndex_ = 0;
  clipActive_ = 0;
  finished_ = false;
  active_ = true;
  AwaitSteps();
  ShowFrame();
  SetEnabled(true);
}

void Sequence::ShutDown() {
  for (const Layer& layer : layers_) {
    if (layer.image) layer.image->GetNode().Destroy();
  }
  layers_.clear();
  clips_.clear();
  strip_.clear();
  clipActive_ = stripIndex_ = front_ = 0;
  active_ = finished_ = false;
  SetEnabled(false);
}

void Sequence::OnFixedUpdate() {
  // Disabling waits for the step after the end, so a finishedAnimating handler can still call
  // Restart, which clears the flag and keeps the component running.
  if (std::exchange(finished_, false)) return SetEnabled(false);
  if (!active_) return;
  const bool waiting = !RunsOut(clips_[clipActive_].delay);
  const auto requested = std::exchange(requested_, std::nullopt);
  if (requested && *requested != clipActive_ && *requested < clips_.size()) {
    Play(*requested);
    clips_[clipActive_].delay = 0;
    ShowFrame();
  } else if (waiting) {
    return AwaitNextChange();
  }
  if (--clips_[clipActive_].untilNextFrame <= 0) Advance();
  StepLayers();
  AwaitNextChange();
}

void Sequence::AwaitNextChange() const {
  if (finished_) return AwaitSteps();
  if (!active_) return;
  const Playback& clip = clips_[clipActive_];
  // Blended frames fade on every step.
  AwaitSteps(clip.delay > 0 ? clip.delay : settings_.frameBlend ? 1 : clip.untilNextFrame);
}

void Sequence::Rewind(std::size_t clip) {
  const Clip& written = settings_.clip[clip];
  // The share of a negative delay is negative as well, which makes the product positive: -2 gives
  // a wait of 0.5 to 2 seconds, drawn anew on each rewind.
  const float share = written.clipDelay < 0 ? -RandomRange(0.25f, 1.0f) : 1;
  clips_[clip].position = std::max(0, written.clipStart);
  clips_[clip].delay = StepsIn(written.clipDelay * share);
}

void Sequence::Play(std::size_t clip) {
  // Rewinding the clip that is being left keeps the inactive clips ready, with their delay full,
  // so the new one needs no preparation here.
  Rewind(clipActive_);
  clipActive_ = clip;
}

void Sequence::Advance() {
  Playback& clip = clips_[clipActive_];
  if (++clip.position >= clip.entries.size()) FinishClip();
  if (!active_) return;
  const std::size_t back = std::exchange(front_, (front_ + 1) % layers_.size());
  ShowFrame();
  if (!settings_.frameBlend) return;
  // This needs the frame time that ShowFrame has just set. A frame that stays for 10 steps fades
  // in by 0.1 a step while the old one fades out at the same pace. The lower bound of 1 keeps the
  // rate from passing 1.
  layers_[front_].fadeRate = 1 / std::max(1.0f, clips_[clipActive_].untilNextFrame);
  layers_[back].fadeRate = -layers_[front_].fadeRate;
}

void Sequence::FinishClip() {
  // The first that applies wins: the loop, then the clip's own switch, then the next strip entry.
  // A looping clip therefore never reaches the other two.
  if (ActiveClip().clipLoop) return Play(clipActive_);
  if (const auto next = clips_[clipActive_].next) return Play(*next);
  if (stripIndex_ + 1 < strip_.size()) return Play(strip_[++stripIndex_]);
  Rewind(clipActive_);
  active_ = false;
  finished_ = true;
  finishedAnimating();
}

void Sequence::ShowFrame() {
  Playback& clip = clips_[clipActive_];
  // Adds up the holds ahead of a frame: the entries -1, -0.5, 3 show frame 3 for 1.5 seconds.
  // ReadFrameList refuses a list that ends in a hold, so the loop stops within the list.
  float hold = 0;
  while (clip.entries[clip.position] < 0) hold -= clip.entries[clip.position++];
  clip.untilNextFrame = StepsIn(hold > 0 ? hold : ActiveClip().clipSpeed);

  const Sprite& frame = settings_.frames[static_cast<std::size_t>(clip.entries[clip.position])];
  Image& image = *layers_[front_].image;
  image.SetSprite(frame);
  if (frame) image.GetNode().SetSize(frame->size);
}

void Sequence::StepLayers() {
  for (Layer& layer : layers_) {
    layer.opacity = std::clamp(layer.opacity + layer.fadeRate, 0.0f, 1.0f);
    layer.image->SetColor(kWhite.WithAlpha(layer.opacity));
  }
}

}  // namespace tarnwick
