// The real engine under a virtual clock, worked as a player would: things are found by their
// visible text or their node's name, and tapped through real hit testing. Whatever goes wrong
// throws, an exception in one of the game's callbacks included.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/engine/engine.h"
#include "support/headless/headless_host.h"

namespace tarnwick {

class Headless {
 public:
  // Copies share the clock and the preferences, so a second Headless on them is a restart.
  struct Device {
    std::uint64_t seed = 1;
    Vec2 screenSize = kReferenceResolution;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>();
    std::shared_ptr<TestResources> resources = std::make_shared<TestResources>();
  };

  // How long, in virtual seconds, a wait may last by default.
  static constexpr float kPatience = 20;

  Headless();
  explicit Headless(Device device);
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;
  virtual ~Headless();

  const Device& GetDevice() const { return device_; }
  Engine& GetEngine() const { return engine_; }
  Node& Scene() const { return engine_.Scene(); }
  HeadlessHost& GetHost() { return host_; }
  MemoryLog& GetLog() const { return *log_; }
  // With two games in one test, this chooses whom the managers' static calls speak of. Running a
  // frame does so too.
  void MakeCurrent() { runtime_.MakeCurrent(); }

  // Time.

  // One frame at the game's frame rate.
  void Frame();
  void Frame(float seconds);
  // The frame after a window has slept through `seconds`, as a still screen does.
  void Rest(float seconds);
  void Run(float seconds);
  void RunFixedSteps(int steps);
  void RunUntil(const std::function<bool()>& done, float patience = kPatience);
  // Moves the date on without running frames.
  void SkipTime(Ticks time) const { device_.clock->Advance(time); }

  // Looking. `what` is a whole text, an input field's placeholder or a node's name.

  // The topmost match that is on the screen, even under a dialog.
  Node* Find(std::string_view what) const;
  bool Sees(std::string_view what) const { return Find(what) != nullptr; }
  bool SeesTextWith(std::string_view fragment) const;
  std::vector<std::string> Texts() const;
  Node& WaitFor(std::string_view what, float patience = kPatience);
  void WaitUntilGone(std::string_view what, float patience = kPatience);
  void WaitForScene(std::string_view name, float patience = kPatience);

  // The topmost live T, if there is one.
  template <class T>
  T* FindLive() const {
    auto found = engine_.Canvas().GetAll<T>();
    std::erase_if(found, [](const T* component) { return !component->IsLive(); });
    return found.empty() ? nullptr : found.back();
  }

  // Acting. Points are on the canvas.

  // How long a person looks at what has just come, or moved, before tapping it. The game's own
  // hold is shorter, and tests that press sooner use TapAt.
  static constexpr float kGlance = 0.45f;

  // Whether a tap on it would reach its own control and that control is not disabled. The game
  // may still refuse a press on a control that has only just come.
  bool CanTap(std::string_view what) const { return FindTappable(what) != nullptr; }
  bool CanTap(const Node& node) const;
  // Whether a person would have seen the control that a tap on it reaches, where it is now.
  bool HasSeen(std::string_view what) const;
  bool HasSeen(const Node& node) const;
  // Waits, as a person does, until it can be tapped and has been seen where it is.
  void Tap(std::string_view what);
  // Taps it so, then again `apart` seconds later, as a double click does: at the same point, or
  // where `under` is by then. In the game's own fonts `under` comes where `what` was; text is
  // measured otherwise here.
  void DoubleClick(std::string_view what, float apart, std::string_view under = {});
  // Presses at once, whatever has just come there.
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  // Turns the wheel over its list until it can be tapped.
  void ScrollTo(std::string_view what);
  void Press(Key key);
  void Type(std::string text);
  // Queued for the next frame, for gestures that the above cannot make.
  void Send(PointerInput::Phase phase, Vec2 point, int pointer = kMousePointer);

  DrawList Drawing();
  void SavePicture(const std::filesystem::path& file);
  Color ColorAt(Vec2 point);

  // Called after every frame, to check an invariant or to step a second game.
  sigc::signal<void()> FrameEnded;

 protected:
  // The destructor does this too, but by then a subclass's members are gone.
  void Shutdown();

 private:
  void Frame(float seconds, bool afterRest);
  std::vector<Node*> Matches(std::string_view what) const;
  Node* FindTappable(std::string_view what) const;
  const PointerTarget* ControlOf(const Node& node) const;
  Vec2 TapWhenSeen(std::string_view what);
  void Await(const std::function<bool()>& done, float patience, const std::string& failure);

  Device device_;
  std::shared_ptr<MemoryLog> log_ = std::make_shared<MemoryLog>();
  HeadlessHost host_;
  Runtime runtime_;
  Engine& engine_;
  std::vector<std::string> failures_;
};

// Active, not transparent, and with its centre on the screen and inside whatever clips it.
bool IsOnScreen(const Node& node);
Vec2 CentreOf(const Node& node);

}  // namespace tarnwick
