/*
 * Passes a component's requests on to the engine's lifecycle and scheduler, which it reaches
 * through its node.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"

namespace tarnwick {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Until the component is created only the flag changes, as node_ may still be null.
  if (created_) node_->engine_->lifecycle_.Refresh(*this);
}

void Component::Remove() {
  MarkDestroyed();
  if (node_->engine_) node_->engine_->lifecycle_.NoteMarked();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!node_ || !node_->engine_) throw std::logic_error("A routine was started before OnCreate");
  return node_->engine_->scheduler_.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
  if (created_) node_->engine_->scheduler_.Stop(routine);
}

void Component::StopAllRoutines() {
  if (created_) node_->engine_->scheduler_.StopAll(*this);
}

}  // namespace tarnwick
