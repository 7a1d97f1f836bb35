/*
 * Runs the game frame by frame for a host and holds what its parts share: the canvas with a scene
 * and an overlay layer, the clock and the screen scale. Frame gives posted actions, input, fixed
 * steps, updates, tweens and routines their turns in a set order, then swaps the scene, deletes
 * what was destroyed and commits the preferences. An action or a scene asked for in mid-frame is
 * stored until its turn comes. Between frames, SecondsUntilDue tells the host how long it may
 * rest.
 */
#include "platform/engine/engine.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/preferences.h"

namespace tarnwick {
namespace {

// After a stall the game goes on from where it was, in place of racing to catch up.
constexpr float kLongestFrame = 1.0f / 3;

Node& AddLayer(Node& canvas, std::string name) {
  Node& layer = canvas.AddChild(std::move(name));
  layer.Fill();
  return layer;
}

}  // namespace

Engine& Engine::Install(Host& host, std::shared_ptr<Resources> resources) {
  return Runtime::Current().Provide(std::make_shared<Engine>(host, std::move(resources)));
}

Engine::Engine(Host& host, std::shared_ptr<Resources> resources)
    : host_(host), resources_(std::move(resources)) {
  canvas_.JoinEngine(this);
  scene_ = &AddLayer(canvas_, "");
  overlay_ = &AddLayer(canvas_, "Overlay");
  ResizeCanvas();
}

void Engine::Frame(float seconds, bool afterRest) {
  frameTime_ = std::max(afterRest ? seconds : std::min(seconds, kLongestFrame), 0.0f);
  time_ += frameTime_;
  ++frameCount_;
  // Cleared before the callbacks run, so that what this frame asks for holds until the next.
  wakeIn_.reset();

  lifecycle_.StartPending();
  DeliverAnswers();
  input_.Dispatch();
  RunFixedSteps(frameTime_);
  lifecycle_.Update(frameTime_);
  tweens_.Advance(frameTime_);
  scheduler_.ResumeDue(Wait::Kind::Time);
  Settle();
  scheduler_.ResumeDue(Wait::Kind::EndOfFrame);
  SwitchScene();
  Flush();
  Settle();
  // Looks after the last layout, so that targets are recorded where Draw will show them.
  input_.Look();
  CommitPreferences();
}

std::optional<double> Engine::SecondsUntilDue() const {
  if (!posted_.empty() || sceneRequest_ || tweens_.IsAnyRunning()) return 0.0;
  std::optional<double> due = scheduler_.NextDue();
  // stepWake_ is a point on the frame clock and wakeIn_ a span, so only the first has time_ taken
  // off.
  const auto step = stepWake_ ? std::optional(std::max(*stepWake_ - time_, 0.0)) : std::nullopt;
  for (const std::optional<double> wake : {wakeIn_, step}) {
    if (wake) due = std::min(due.value_or(*wake), *wake);
  }
  return due;
}

void Engine::WakeIn(double seconds) { wakeIn_ = std::min(wakeIn_.value_or(seconds), seconds); }

void Engine::AwaitStep(double seconds) {
  // Frame times are floats: a little more makes sure that the step has come.
  const double at = time_ - unsimulatedTime_ + std::max(seconds, double{kFixedStep}) + 1e-4;
  stepWake_ = std::min(stepWake_.value_or(at), at);
}

void Engine::CommitPreferences() {
  Guard(Committing);
  Prefs().Commit();
}

void Engine::Settle() {
  lifecycle_.StartPending();
  Guard([this] { canvas_.UpdateLayout(); });
}

void Engine::Draw(DrawList& list) {
  list.clear();
  Guard([&] { canvas_.Draw(DrawContext(list, screenSize_, pixelsPerUnit_)); });
}

void Engine::SetScreenSize(Vec2 pixels) {
  // A size of zero would make the scale zero, and ResizeCanvas divides by it.
  if (pixels == screenSize_ || pixels.x < 1 || pixels.y < 1) return;
  screenSize_ = pixels;
  ResizeCanvas();
  Guard(ScreenResized);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  input_.CancelPointers();
  lifecycle_.Pause(paused);
  // A paused application may never be resumed.
  if (paused) Prefs().Save();
  CommitPreferences();
}

void Engine::Shutdown() {
  lifecycle_.Quit();
  scene_->Destroy();
  overlay_->Destroy();
  Flush();
  // Flush has deleted the old layers; new ones keep both pointers valid.
  scene_ = &AddLayer(canvas_, "");
  overlay_ = &AddLayer(canvas_, "Overlay");
  Prefs().Save();
  CommitPreferences();
}

void Engine::AddScene(std::string name, SceneBuilder build) {
  scenes_.insert_or_assign(std::move(name), std::move(build));
}

void Engine::SetReferenceResolution(Vec2 reference) {
  reference_ = reference;
  ResizeCanvas();
}

// Pixels count from the top left with y down, canvas units from the centre with y up: on a 1920 by
// 1080 screen at scale 1, pixel (0, 0) is (-960, 540).
Vec2 Engine::PixelToCanvas(Vec2 pixel) const {
  return (pixel - screenSize_ / 2.0f) * Vec2(1, -1) / pixelsPerUnit_;
}

Vec2 Engine::CanvasToPixel(Vec2 point) const {
  return point * pixelsPerUnit_ * Vec2(1, -1) + screenSize_ / 2.0f;
}

void Engine::Quit() {
  quitRequested_ = true;
  QuitRequested();
}

void Engine::DeliverAnswers() {
  // The list is emptied first, so an action posted by one of these waits for the next frame.
  for (const Action& action : std::exchange(posted_, {})) Guard(action);
  Guard(Polled);
}

void Engine::RunFixedSteps(float seconds) {
  // What is left over carries on: if a step were 0.02 s, 0.05 s would run two and keep 0.01.
  for (unsimulatedTime_ += seconds; unsimulatedTime_ >= kFixedStep;) {
    unsimulatedTime_ -= kFixedStep;
    // Reset before the step, which may ask again.
    stepWake_.reset();
    lifecycle_.FixedUpdate();
  }
}

void Engine::RequestScene(const std::string& name, int framesToWait) {
  if (!scenes_.contains(name)) throw std::invalid_argument("There is no scene named " + name);
  sceneRequest_ = {name, framesToWait};
}

void Engine::SwitchScene() {
  // A count of 0 loads now; 1 drops to 0 and loads a frame later.
  if (!sceneRequest_ || sceneRequest_->framesToWait-- > 0) return;
  const std::string name = std::exchange(sceneRequest_, {})->name;

  // The old scene's components say goodbye before the new one's are created.
  scene_->Destroy();
  scene_ = &AddLayer(canvas_, name);
  // The new scene was added last and would otherwise lie over the overlay.
  overlay_->BringToFront();
  Flush();

  SetReferenceResolution(kReferenceResolution);
  Guard([&] { scenes_.at(name)(*scene_); });
  Guard([&] { SceneLoaded(name); });
}

void Engine::Flush() {
  const bool anyMarked = lifecycle_.Retire();
  scheduler_.Sweep();
  if (anyMarked) Lifecycle::DeleteMarked(canvas_);
}

void Engine::ResizeCanvas() {
  // The tighter axis decides: 960 by 1080 pixels for 1920 by 1080 units gives 0.5, and a canvas of
  // 1920 by 2160.
  pixelsPerUnit_ = std::min(screenSize_.x / reference_.x, screenSize_.y / reference_.y);
  canvas_.SetSize(screenSize_ / pixelsPerUnit_);
}

void Engine::ReportFailure(const std::exception& error) {
  Log::Error("Exception in a callback: {}", error.what());
  CallbackFailed(error.what());
}

}  // namespace tarnwick
