/*
 * Drives the engine frame by frame on a virtual clock, and turns looking and touching into node
 * searches and queued input. All frames pass through the private Frame, which moves the clock,
 * runs the engine and throws if a callback has failed. The waits are built on Await, which checks
 * a condition between frames. Searches walk the canvas and give the topmost match first, and a tap
 * by name goes ahead only if ControlOf finds that the engine's own hit test reaches the node's
 * control.
 */
#include "support/headless/headless.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include <fmt/ranges.h>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/scroll_view.h"

namespace tarnwick {
namespace {

using Phase = PointerInput::Phase;

// Opacities multiply up the tree, so a node at 0.2 inside one at 0.2 comes to 0.04 and counts as
// unseen.
constexpr float kBarelyVisible = 0.05f;

// A label answers for its node alone: once there is one, an input field on the same node is not
// asked.
bool IsCalled(const Node& node, std::string_view what) {
  if (node.Name() == what) return true;
  if (const auto* label = node.Get<Label>()) return label->IsLive() && label->GetText() == what;
  const auto* field = node.Get<InputField>();
  return field && (field->Placeholder() == what || field->ShownText() == what);
}

// Parents come before their children, and earlier siblings before later ones. An inactive node is
// skipped with all that is below it.
void CollectMatches(const Node& parent, std::string_view what, std::vector<Node*>& matches) {
  for (Node* node : parent.Children()) {
    if (!node->IsActive()) continue;
    if (IsCalled(*node, what)) matches.push_back(node);
    CollectMatches(*node, what, matches);
  }
}

}  // namespace

Vec2 CentreOf(const Node& node) { return node.ToCanvas().origin; }

bool IsOnScreen(const Node& node) {
  const Vec2 centre = CentreOf(node);
  float opacity = 1;
  for (const Node* above = &node; above; above = above->Parent()) {
    opacity *= above->Opacity();
    const bool bounds = above->Clips() || !above->Parent();
    if (!above->IsActive() || (bounds && !above->FrameOnCanvas().Contains(centre))) return false;
  }
  return opacity > kBarelyVisible && !node.IsDestroyed();
}

Headless::Headless() : Headless(Device{}) {}

Headless::Headless(Device device)
    : device_(std::move(device)),
      host_(*device_.resources),
      runtime_({device_.seed, device_.clock, device_.preferences, log_}),
      engine_(Engine::Install(host_, device_.resources)) {
  engine_.SetScreenSize(device_.screenSize);
  // Failures are only gathered here; Frame throws once the engine has returned.
  engine_.CallbackFailed.connect([this](const std::string& why) { failures_.push_back(why); });
}

Headless::~Headless() { Shutdown(); }

void Headless::Shutdown() {
  MakeCurrent();
  engine_.Shutdown();
}

void Headless::Frame() { Frame(1.0f / static_cast<float>(engine_.TargetFrameRate())); }

void Headless::Frame(float seconds) { Frame(seconds, false); }

void Headless::Rest(float seconds) { Frame(seconds, true); }

void Headless::Frame(float seconds, bool afterRest) {
  MakeCurrent();
  SkipTime(std::chrono::round<Ticks>(std::chrono::duration<float>(seconds)));
  engine_.Frame(seconds, afterRest);
  if (!failures_.empty()) {
    throw std::runtime_error("A callback failed: " + std::exchange(failures_, {}).front());
  }
  FrameEnded();
  // A listener may have stepped another game and left that one current.
  MakeCurrent();
}

void Headless::Run(float seconds) {
  // The slack absorbs rounding in the summed frame times. At 60 frames a second Run(0.5) makes 30
  // frames, where a sum a hair below the end would add another.
  const double end = engine_.Time() + seconds - 1e-4;
  while (engine_.Time() < end) Frame();
}

void Headless::RunFixedSteps(int steps) {
  for (int step = 0; step < steps; ++step) Frame(kFixedStep);
}

void Headless::RunUntil(const std::function<bool()>& done, float patience) {
  Await(done, patience, "The awaited condition never held");
}

void Headless::Await(const std::function<bool()>& done, float patience,
                     const std::string& failure) {
  MakeCurrent();
  // The condition is checked before the first frame and again after the last, so one that already
  // holds costs no frame.
  for (const double end = engine_.Time() + patience; !done(); Frame()) {
    if (engine_.Time() < end) continue;
    throw std::runtime_error(
        fmt::format("{}. {} shows: {}", failure, engine_.SceneName(), fmt::join(Texts(), " | ")));
  }
}

std::vector<Node*> Headless::Matches(std::string_view what) const {
  std::vector<Node*> matches;
  CollectMatches(engine_.Canvas(), what, matches);
  // The walk comes to the topmost nodes last, so reversing puts them first.
  std::ranges::reverse(matches);
  return matches;
}

Node* Headless::Find(std::string_view what) const {
  for (Node* node : Matches(what)) {
    if (IsOnScreen(*node)) return node;
  }
  return nullptr;
}

bool Headless::SeesTextWith(std::string_view fragment) const {
  return std::ranges::any_of(
      Texts(), [&](const std::string& text) { return text.find(fragment) != std::string::npos; });
}

std::vector<std::string> Headless::Texts() const {
  std::vector<std::string> texts;
  for (const Label* label : engine_.Canvas().GetAll<Label>()) {
    if (label->IsLive() && IsOnScreen(label->GetNode())) texts.push_back(label->GetText());
  }
  return texts;
}

Node& Headless::WaitFor(std::string_view what, float patience) {
  Await([&] { return Sees(what); }, patience, fmt::format("'{}' never appeared", what));
  return *Find(what);
}

void Headless::WaitUntilGone(std::string_view what, float patience) {
  // Stricter than not being seen: an active match that is off the screen or transparent still
  // counts as there.
  Await([&] { return Matches(what).empty(); }, patience, fmt::format("'{}' never went", what));
}

void Headless::WaitForScene(std::string_view name, float patience) {
  Await([&] { return engine_.SceneName() == name; }, patience,
        fmt::format("{} never loaded", name));
}

// Null when the centre is off the screen or something else would take the tap. A label inside a
// button gets the button, and so does a named node that holds one. A blocker counts only for its
// own node, or whatever lies inside it would pass as tappable.
const PointerTarget* Headless::ControlOf(const Node& node) const {
  if (!IsOnScreen(node)) return nullptr;
  const PointerTarget* target = engine_.GetInput().TargetAt(CentreOf(node), Gesture::Tap);
  if (!target) return nullptr;
  if (dynamic_cast<const Blocker*>(target)) return &target->GetNode() == &node ? target : nullptr;
  const auto* button = dynamic_cast<const Button*>(target);
  if (button && !button->IsInteractable()) return nullptr;
  const bool own = node.IsInside(target->GetNode()) || target->GetNode().IsInside(node);
  return own ? target : nullptr;
}

bool Headless::CanTap(const Node& node) const { return ControlOf(node) != nullptr; }

bool Headless::HasSeen(std::string_view what) const {
  return std::ranges::any_of(Matches(what), [this](const Node* node) { return HasSeen(*node); });
}

bool Headless::HasSeen(const Node& node) const {
  const PointerTarget* control = ControlOf(node);
  return control && engine_.GetInput().SecondsInSight(*control) >= kGlance;
}

Node* Headless::FindTappable(std::string_view what) const {
  for (Node* node : Matches(what)) {
    if (CanTap(*node)) return node;
  }
  return nullptr;
}

Vec2 Headless::TapWhenSeen(std::string_view what) {
  const Node* node = nullptr;
  const auto isSeen = [&] {
    node = FindTappable(what);
    return node && HasSeen(*node);
  };
  Await(isSeen, kPatience, fmt::format("'{}' cannot be tapped", what));
  // Taken before the tap, whose frame may destroy the node.
  const Vec2 point = CentreOf(*node);
  TapAt(point);
  return point;
}

void Headless::Tap(std::string_view what) { TapWhenSeen(what); }

void Headless::DoubleClick(std::string_view what, float apart, std::string_view under) {
  const Vec2 point = TapWhenSeen(what);
  // The first tap has already run one frame, so at 60 frames a second an interval of 0.25 waits
  // about 0.233 more.
  Run(apart - 1.0f / static_cast<float>(engine_.TargetFrameRate()));
  const Node* second = under.empty() ? nullptr : Find(under);
  TapAt(second ? CentreOf(*second) : point);
}

void Headless::TapAt(Vec2 point) {
  Send(Phase::Down, point);
  Send(Phase::Up, point);
  Frame();
}

void Headless::Drag(Vec2 from, Vec2 to, float seconds) {
  const int steps = std::max(2, static_cast<int>(seconds * float(engine_.TargetFrameRate())));
  Send(Phase::Down, from);
  for (int step = 1; step <= steps; ++step) {
    // A frame runs before each move, so the press is handled before the pointer leaves its place.
    // The last move and the release share a frame.
    Frame();
    Send(Phase::Move, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  Send(Phase::Up, to);
  Frame();
}

void Headless::ScrollTo(std::string_view what) {
  // The check also acts: when it fails it turns the wheel over the first match that has a list,
  // and the next frame of the wait carries that out.
  const auto isInReach = [&] {
    if (CanTap(what)) return true;
    for (const Node* node : Matches(what)) {
      const auto* list = node->GetAbove<ScrollView>();
      if (!list) continue;
      const Vec2 middle = CentreOf(list->GetNode());
      const Vec2 away = CentreOf(*node) - middle;
      // The axis with the greater distance decides. An offset of (10, -300) gives 300 and a turn
      // of 0.3, and (10, 300) gives -0.3.
      const float towardsEnd = std::abs(away.x) > std::abs(away.y) ? away.x : -away.y;
      engine_.Send(WheelInput{engine_.CanvasToPixel(middle), std::copysign(0.3f, towardsEnd)});
      break;
    }
    return false;
  };
  Await(isInReach, kPatience, fmt::format("'{}' cannot be scrolled to", what));
}

void Headless::Press(Key key) {
  engine_.Send(key);
  Frame();
}

void Headless::Type(std::string text) {
  engine_.Send(TextInput{std::move(text)});
  Frame();
}

void Headless::Send(Phase phase, Vec2 point, int pointer) {
  engine_.Send(PointerInput{phase, engine_.CanvasToPixel(point), pointer});
}

void Headless::SavePicture(const std::filesystem::path& file) {
  host_.SavePicture(Drawing(), engine_.ScreenSize(), file);
}

Color Headless::ColorAt(Vec2 point) {
  return host_.ColorAt(Drawing(), engine_.ScreenSize(), engine_.CanvasToPixel(point));
}

DrawList Headless::Drawing() {
  MakeCurrent();
  DrawList list;
  engine_.Draw(list);
  return list;
}

}  // namespace tarnwick
