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

  Engine& engine_;
  std::vector<Component*> components_;
  bool anyUnstarted_ = false;
  bool anyMarked_ = false;
};

}  // namespace tarnwick
