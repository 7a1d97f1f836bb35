/*
 * Keeps a list of the created components and two more for updates and fixed steps, and makes the
 * calls that bring a component up and take it down. Create and Refresh decide whether it is live;
 * OnStart waits for StartPending, which runs ahead of each ForEachRunning. The lists hold plain
 * pointers, so Retire has to drop the marked components before DeleteMarked frees them.
 */
#include "platform/engine/lifecycle.h"

#include <algorithm>

#include "platform/engine/engine.h"

// Callbacks add components while the list is walked, which is why these loops count.
// NOLINTBEGIN(modernize-loop-convert)
namespace tarnwick {

void Lifecycle::Create(Component& component) {
  if (component.created_) return;
  component.created_ = true;
  components_.push_back(&component);
  updating_.push_back(&component);
  stepping_.push_back(&component);
  engine_.Guard([&] { component.OnCreate(); });
  Refresh(component);
}

void Lifecycle::Refresh(Component& component) {
  if (!component.created_ || component.IsDestroyed()) return;
  const bool live = component.enabled_ && component.GetNode().IsActiveInTree();
  if (live == component.live_) return;
  // Noted before the callback, so that a Refresh made from inside OnEnable or OnDisable finds
  // nothing changed and does not repeat the call.
  component.live_ = live;
  if (live) {
    anyUnstarted_ |= !component.started_;
    engine_.Guard([&] { component.OnEnable(); });
  } else {
    component.StopAllRoutines();
    engine_.Guard([&] { component.OnDisable(); });
  }
}

void Lifecycle::StartPending() {
  // The flag is cleared before each pass. If an OnStart enables a component that the walk has
  // already gone past, Refresh sets the flag again and another pass starts it.
  while (std::exchange(anyUnstarted_, false)) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      if (component.started_ || !component.IsLive()) continue;
      component.started_ = true;
      engine_.Guard([&] { component.OnStart(); });
    }
  }
}

template <class Call>
void Lifecycle::ForEachRunning(Call call) {
  StartPending();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.started_ && component.IsLive()) engine_.Guard([&] { call(component); });
  }
}

template <class Call>
void Lifecycle::ForEachRunning(std::vector<Component*>& list, bool Component::* calls, Call call) {
  StartPending();
  bool anyDone = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component& component = *list[i];
    if (component.started_ && component.IsLive()) engine_.Guard([&] { call(component); });
    // Read after the call, so a component that clears its flag during the call leaves the list in
    // this same pass; nothing puts it back.
    anyDone |= !(component.*calls);
  }
  if (anyDone)
    std::erase_if(list, [calls](const Component* component) { return !(component->*calls); });
}

void Lifecycle::Update(float seconds) {
  ForEachRunning(updating_, &Component::updates_,
                 [seconds](Component& component) { component.OnUpdate(seconds); });
}

void Lifecycle::FixedUpdate() {
  ForEachRunning(stepping_, &Component::steps_,
                 [](Component& component) { component.OnFixedUpdate(); });
}

bool Lifecycle::AnyStepping() const {
  return std::ranges::any_of(stepping_, [](const Component* component) {
    return component->started_ && component->IsLive() && component->steps_;
  });
}

void Lifecycle::Pause(bool paused) {
  ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

void Lifecycle::Quit() {
  ForEachRunning([](Component& component) { component.OnQuit(); });
}

bool Lifecycle::Retire() {
  if (!anyMarked_) return false;
  while (std::exchange(anyMarked_, false)) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      // Clearing created_ limits OnDestroy to one call, even when a last call marks more
      // components and the list is walked again.
      if (!component.IsDestroyed() || !std::exchange(component.created_, false)) continue;
      if (std::exchange(component.live_, false)) engine_.Guard([&] { component.OnDisable(); });
      engine_.Guard([&] { component.OnDestroy(); });
    }
  }
  for (auto* list : {&components_, &updating_, &stepping_}) {
    std::erase_if(*list, [](const Component* component) { return component->IsDestroyed(); });
  }
  return true;
}

void Lifecycle::DeleteMarked(Node& node) {
  const auto isMarked = [](const auto& object) { return object->IsDestroyed(); };
  // Erasing a child frees its whole subtree, so the walk goes down only into the children that
  // stay.
  std::erase_if(node.children_, isMarked);
  std::erase_if(node.components_, isMarked);
  for (const auto& child : node.children_) DeleteMarked(*child);
}

}  // namespace tarnwick
// NOLINTEND(modernize-loop-convert)
