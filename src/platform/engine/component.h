// Behaviour attached to a node. The engine calls it as it is created, runs and goes away.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include <sigc++/sigc++.h>

#include "platform/core/runtime.h"
#include "platform/engine/handle.h"
#include "platform/engine/routine.h"

namespace tarnwick {

class DrawContext;
class Engine;
class Node;
enum class Key;

// The length of the simulation step, in seconds.
inline constexpr float kFixedStep = 0.02f;

using Action = sigc::slot<void()>;

enum class RoutineId : std::uint64_t { None };

class Component : public Object, public sigc::trackable {
 public:
  virtual ~Component() = default;

  // Not available in the constructor: use OnCreate.
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active node of the running game, and not destroyed.
  bool IsLive() const { return live_ && !IsDestroyed(); }

  // Takes this component off its node at the end of the frame. Node::Destroy takes the whole node.
  void Remove();

  // Runs `routine` up to its first wait. It is stopped when the component is disabled or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines();

  // A slot that calls one of this component's methods, with `bound` as the last arguments, for as
  // long as the component exists: button.Clicked.connect(On(&Menu::PageSelected, page)).
  template <class Self, class Method, class... Bound>
  auto On(Method Self::* method, Bound... bound) {
    auto call = sigc::mem_fun(static_cast<Self&>(*this), method);
    if constexpr (sizeof...(Bound) == 0) {
      return call;
    } else {
      return sigc::bind(call, std::move(bound)...);
    }
  }

  // The same for a lambda that captures this component.
  template <class Function>
    requires std::is_class_v<Function>
  auto On(Function function) {
    return sigc::track_object(std::move(function), *this);
  }

 protected:
  // As soon as the component is on a node of the running game, active or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first update and its first picture, so that an opener can fill it in first.
  virtual void OnStart() {}
  // A component without its own learns at the first call that it has nothing to do as time
  // passes, and is not called again: a still screen wakes fifty fixed steps at a time.
  virtual void OnUpdate(float /*seconds*/) { updates_ = false; }
  virtual void OnFixedUpdate() { steps_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  // A key goes to the topmost component first, and no further than the one that answers true.
  virtual bool OnKey(Key /*key*/) { return false; }
  // Every frame, after the node's children have been laid out. It must not change the tree.
  virtual void OnLayout() {}
  // May change how the node and everything below it is drawn.
  virtual void OnStyle(DrawContext& /*context*/) {}
  virtual void OnDraw(const DrawContext& /*context*/) {}

 private:
  friend class Engine;
  friend class InputRouter;
  friend class Lifecycle;
  friend class Node;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool updates_ = true;
  bool steps_ = true;
};

// Where a manager publishes itself: SharedInstance<StorageManager>() = *this.
template <class T>
Handle<T>& SharedInstance() {
  return RuntimeState<Handle<T>>();
}

}  // namespace tarnwick
