/*
 * Activates the entry at index_ on each step and moves on once StageDone has set the flag or the
 * node is gone.
 */
#include "uikit/stage.h"

namespace tarnwick {

void Stage::OnEnable() {
  index_ = 0;
  done_ = false;
  for (const auto& entry : settings_.stage) {
    if (!entry) continue;
    entry->SetActive(false);
    if (entry->IsOpacityGroup()) entry->SetOpacity(0);
  }
  AwaitSteps();
}

void Stage::OnFixedUpdate() {
  if (settings_.stage.empty()) return;
  // An entry that has destroyed itself counts as done.
  Node* shown = settings_.stage[index_].Get();
  if (shown) shown->SetActive(true);
  if (!std::exchange(done_, false) && shown) return;
  if (shown) shown->SetActive(false);
  if (++index_ < settings_.stage.size()) return;
  index_ = 0;
  // With the list empty, later steps return at once and enabling it again shows nothing.
  if (!settings_.loopStages) settings_.stage.clear();
}

}  // namespace tarnwick
