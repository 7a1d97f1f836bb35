// The frame loop: it takes input, runs the scene's components and says what to draw.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sigc++/sigc++.h>

#include "platform/engine/draw_list.h"
#include "platform/engine/host.h"
#include "platform/engine/input_router.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/node.h"
#include "platform/engine/resources.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/tween.h"

namespace tarnwick {

inline const Vec2 kReferenceResolution{1920, 1080};

// There is one in each runtime: Engine::Install puts it there and GetEngine finds it.
class Engine {
 public:
  using SceneBuilder = std::function<void(Node& scene)>;

  static Engine& Install(Host& host, std::shared_ptr<Resources> resources);

  Engine(Host& host, std::shared_ptr<Resources> resources);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // For the host.

  void Send(Input input) { input_.Queue(std::move(input)); }
  // A frame after a rest, in which nothing was due, lets all of that time pass; any other frame
  // counts for a third of a second at most.
  void Frame(float seconds, bool afterRest = false);
  // How soon after the last frame the next one has work: a routine's next step, a tween, a posted
  // action or a scene to load, or a clock asking through WakeIn. None: only input brings any.
  std::optional<double> SecondsUntilDue() const;
  void Draw(DrawList& list);
  void SetScreenSize(Vec2 pixels);
  void SetPaused(bool paused);
  bool IsQuitRequested() const { return quitRequested_; }
  // Tells the components that the application quits and destroys them. Call it before the runtime
  // ends, while the managers' state is still there.
  void Shutdown();
  // Raises Committing, then commits the preferences. Every frame ends so, and a pause and a quit.
  void CommitPreferences();

  // Scenes. A load waits for the end of the frame; one in the background lets another frame run.

  void AddScene(std::string name, SceneBuilder build);
  void LoadScene(const std::string& name) { RequestScene(name, 0); }
  void LoadSceneInBackground(const std::string& name) { RequestScene(name, 1); }
  const std::string& SceneName() const { return scene_->Name(); }
  // These fill the screen. The overlay is drawn over the scene and outlives it.
  Node& Canvas() { return canvas_; }
  Node& Scene() const { return *scene_; }
  Node& Overlay() const { return *overlay_; }

  // The screen. The canvas is scaled so that the reference resolution just fits, and grows along
  // the other axis. Each scene starts from kReferenceResolution.

  Vec2 ScreenSize() const { return screenSize_; }
  Vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 reference);
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 PixelToCanvas(Vec2 pixel) const;
  Vec2 CanvasToPixel(Vec2 point) const;

  // Time, in seconds of frames that ran.

  double Time() const { return time_; }
  float FrameTime() const { return frameTime_; }
  std::uint64_t FrameCount() const { return frameCount_; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

  void Quit();
  // For what changes with time on screen but asks for no frame by itself, such as a clock: the
  // next frame comes within `seconds`. It holds for the frame in which it is asked.
  void WakeIn(double seconds);
  // For what moves or counts on the fixed steps: a frame comes that runs the step `seconds` after
  // the last one run, or the next one for 0. It holds until a frame runs a step, since some run
  // none, and each step asks again for what it still awaits.
  void AwaitStep(double seconds = 0);
  // Whether a component runs that moves things on the fixed steps, which ask for no frames: what
  // it began in a frame only the next frames show.
  bool MayBeMoving() const { return lifecycle_.AnyStepping(); }
  // Runs `action` at the start of the next frame, unless its target has gone by then.
  void Post(Action action) { posted_.push_back(std::move(action)); }

  // Runs a callback of the game. What it throws is logged and reported, and the frame goes on.
  template <class Callback>
  void Guard(Callback&& callback) {
    try {
      std::forward<Callback>(callback)();
    } catch (const std::exception& error) {
      ReportFailure(error);
    }
  }

  Host& GetHost() const { return host_; }
  Resources& GetResources() const { return *resources_; }
  InputRouter& GetInput() { return input_; }
  Tweens& GetTweens() { return tweens_; }

  // The one point in a frame at which outside services deliver their answers.
  sigc::signal<void()> Polled;
  // Polls `client` in each frame. While it awaits answers, a still screen still polls it a few
  // times a second, and a client with work of its own to do at a time, such as a batch to send,
  // says how soon through SecondsUntilDue. The client must outlive the engine's frames.
  template <class Client>
  void PollEachFrame(Client& client) {
    Polled.connect([this, &client] {
      client.Poll();
      if (client.IsWaiting()) WakeIn(kPollingSeconds);
      if constexpr (requires { client.SecondsUntilDue(); }) {
        if (const std::optional<double> due = client.SecondsUntilDue()) WakeIn(*due);
      }
    });
  }
  sigc::signal<void(const std::string& name)> SceneLoaded;
  sigc::signal<void()> ScreenResized;
  sigc::signal<void()> QuitRequested;
  // Just before the preferences commit: whoever keeps stored data in memory writes its changes.
  sigc::signal<void()> Committing;
  sigc::signal<void(const std::string& message)> CallbackFailed;

 private:
  static constexpr double kPollingSeconds = 0.125;

  friend class Component;
  friend class InputRouter;
  friend class Node;

  struct SceneRequest {
    std::string name;
    int framesToWait;
  };

  // Starts what is new and lays everything out.
  void Settle();
  void DeliverAnswers();
  void RunFixedSteps(float seconds);
  void RequestScene(const std::string& name, int framesToWait);
  void SwitchScene();
  void Flush();
  void ResizeCanvas();
  void ReportFailure(const std::exception& error);

  Host& host_;
  std::shared_ptr<Resources> resources_;
  Node canvas_{"Canvas"};
  Node* scene_ = nullptr;
  Node* overlay_ = nullptr;
  Lifecycle lifecycle_{*this};
  Scheduler scheduler_{*this};
  InputRouter input_{*this};
  Tweens tweens_;

  std::map<std::string, SceneBuilder> scenes_;
  std::optional<SceneRequest> sceneRequest_;
  std::vector<Action> posted_;

  Vec2 screenSize_ = kReferenceResolution;
  Vec2 reference_ = kReferenceResolution;
  float pixelsPerUnit_ = 1;
  double time_ = 0;
  double unsimulatedTime_ = 0;
  float frameTime_ = 0;
  std::uint64_t frameCount_ = 0;
  std::optional<double> wakeIn_;
  // The time by which the steps asked for a frame.
  std::optional<double> stepWake_;
  int targetFrameRate_ = 60;
  bool paused_ = false;
  bool quitRequested_ = false;
};

inline Engine& GetEngine() { return Service<Engine>(); }

}  // namespace tarnwick
