// A button towards the account dialog, with a mark for each way of signing in that this build has.
#pragma once

#include "platform/engine/ui/view.h"

namespace tarnwick {

class PlayerProfileButton final : public Component {
 public:
  static View Create(std::string text, Action action);

 private:
  void OnCreate() override;

  Handle<Node> gameCenterIcon_;
  Handle<Node> appleIcon_;
};

}  // namespace tarnwick
