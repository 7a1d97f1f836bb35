/*
 * Runs routines for components, one step at a time. Start runs a routine up to its first wait,
 * ResumeDue takes it on once both its frame and its time have come, and stopping only sets a flag
 * that Sweep acts on later.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

// Frame times are floats, so thirty thirtieths may fall just short of a second.
constexpr double kTolerance = 1e-5;

}  // namespace

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  const RoutineId id{++started_};
  tasks_.push_back(std::make_unique<Task>(Task{id, &owner, std::move(routine)}));
  Resume(*tasks_.back());
  return id;
}

void Scheduler::Stop(RoutineId id) {
  // Only flagged, because the routine that calls this may be the one to stop, and a running
  // coroutine must not be destroyed.
  for (const auto& task : tasks_) task->stopped |= task->id == id;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& task : tasks_) task->stopped |= task->owner == &owner;
}

// The count is fixed first, so a routine started during the pass, which has already run to its
// first wait, is not resumed again in it.
void Scheduler::ResumeDue(Wait::Kind kind) {
  // NOLINTNEXTLINE(modernize-loop-convert): a routine may start another, which grows the list
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    const bool due =
        engine_.FrameCount() >= task.dueFrame && engine_.Time() + kTolerance >= task.dueTime;
    if (task.waitsFor == kind && due) Resume(task);
  }
}

std::optional<double> Scheduler::NextDue() const {
  std::optional<double> next;
  for (const auto& task : tasks_) {
    if (task->IsOver()) continue;
    const bool waitsForTime = task->waitsFor == Wait::Kind::Time;
    const double due = waitsForTime ? std::max(task->dueTime - engine_.Time(), 0.0) : 0.0;
    next = std::min(next.value_or(due), due);
  }
  return next;
}

void Scheduler::Sweep() {
  std::erase_if(tasks_, [](const auto& task) { return task->IsOver(); });
}

void Scheduler::Resume(Task& task) {
  if (task.IsOver()) return;
  engine_.Guard([&] { task.routine.Resume(); });
  if (task.routine.IsDone()) {
    task.stopped = true;
    return;
  }
  const Wait wait = task.routine.CurrentWait();
  task.waitsFor = wait.kind;
  task.dueTime = engine_.Time() + wait.seconds;
  // A wait of zero seconds begun in frame 7 is due in frame 8, while an end-of-frame wait can
  // still end in frame 7.
  task.dueFrame = engine_.FrameCount() + (wait.kind == Wait::Kind::Time ? 1 : 0);
}

}  // namespace tarnwick
