// The button with which the local player ends the round. Once somebody has knocked it stays down.
#pragma once

#include "platform/engine/ui/view.h"

namespace tarnwick {

class KnockButton final : public Component {
 public:
  static View Create(Action pressed);

  void ResetKnockState();
  void SetDownState(bool animated);
  // Takes away a knock that was offered and not made.
  void HideIfAvailable();

 private:
  void Show(const Node& state);

  Handle<Button> button_;
  Handle<Node> upState_;
  Handle<Node> downState_;
  Handle<Node> downPresentState_;
};

}  // namespace tarnwick
