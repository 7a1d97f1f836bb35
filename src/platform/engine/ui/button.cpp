/*
 * Dims or shrinks a button by its state and count of presses, and passes clicks on only while it
 * is interactable.
 */
#include "platform/engine/ui/button.h"

#include "platform/engine/draw_list.h"

namespace tarnwick {
namespace {

constexpr float kPressedScale = 0.96f;
constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};
constexpr Color kDisabledTint{0.46f, 0.52f, 0.54f, 1};

}  // namespace

void Button::OnClick(const PointerEvent&) {
  if (interactable_) Clicked();
}

void Button::OnStyle(DrawContext& context) {
  if (!interactable_) {
    context.Tint(kDisabledTint);
  } else if (presses_ > 0) {
    context.Tint(kPressedTint);
    context.Scale(kPressedScale);
  }
}

// One connected drag signal is enough to take drags; the enter and exit signals play no part.
bool PointerArea::Takes(Gesture gesture) const {
  if (gesture == Gesture::Tap) return !Clicked.empty();
  return gesture == Gesture::Drag && !(DragBegan.empty() && Dragged.empty() && DragEnded.empty());
}

}  // namespace tarnwick
