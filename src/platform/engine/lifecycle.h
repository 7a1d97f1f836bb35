// Takes each component of the running game from its creation to its destruction.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace tarnwick {

class Lifecycle {
 public:
  explicit Lifecycle(Engine& engine) : engine_(engine) {}

  void Create(Component& component);
  // Enables or disables the component to match its own switch and its node.
  void Refresh(Component& component);
  void StartPending();

  void Update(float seconds);
  void FixedUpdate();
  // Whether a running component has fixed steps of its own.
  bool AnyStepping() const;
  void Pause(bool paused);
  void Quit();

  void NoteMarked() { anyMarked_ = true; }
  // Gives the marked components their last calls and forgets them. False if nothing was marked.
  bool Retire();
  // Deletes what is marked at and below `node`.
  static void DeleteMarked(Node& node);

 private:
  template <class Call>
  void ForEachRunning(Call call);
  // Through those of `list` that still ask for the call that `calls` flags, and forgets the others.
  template <class Call>
  void ForEachRunning(std::vector<Component*>& list, bool Component::* calls, Call call);

  Engine& engine_;
  // In the order of their creation.
  std::vector<Component*> components_;
  std::vector<Component*> updating_;
  std::vector<Component*> stepping_;
  bool anyUnstarted_ = false;
  bool anyMarked_ = false;
};

}  // namespace tarnwick
