// Keeps the running routines and resumes each when its wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace tarnwick {

class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}

  RoutineId Start(Component& owner, Routine routine);
  // Stopping only marks, because the routine may be the caller.
  void Stop(RoutineId id);
  void StopAll(const Component& owner);

  void ResumeDue(Wait::Kind kind);
  // Seconds from now until a routine resumes, or none while none waits.
  std::optional<double> NextDue() const;
  // Frees the routines that are over, while their owners still exist.
  void Sweep();

 private:
  struct Task {
    RoutineId id;
    Component* owner;
    Routine routine;
    Wait::Kind waitsFor = Wait::Kind::Time;
    double dueTime = 0;
    std::uint64_t dueFrame = 0;
    bool stopped = false;

    bool IsOver() const { return stopped || owner->IsDestroyed(); }
  };

  void Resume(Task& task);

  Engine& engine_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::uint64_t started_ = 0;
};

}  // namespace tarnwick
