// The round button that plays a joker, with the player's balance of them.
#pragma once

#include "platform/engine/ui/view.h"

namespace tarnwick {

class JokerButton final : public Component {
 public:
  static View Create(Action pressed);

  void PowerupBalanceUpdated();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Label> countLabel_;
  Handle<Node> plusImage_;
};

}  // namespace tarnwick
