// Says in words whose turn it is, which the highlights alone leave to be guessed: the local
// player's, or the last one after a knock, when the knock button has gone for good.
#pragma once

#include <string>

#include "platform/engine/ui/label.h"
#include "platform/engine/ui/view.h"

namespace tarnwick {

class GameView;

class TurnCaption final : public Component {
 public:
  static View Create(const GameView& view);

  explicit TurnCaption(const GameView& view) : view_(view) {}

  // Empty when there is nothing to say.
  std::string Caption() const;

 private:
  void OnUpdate(float seconds) override;

  const GameView& view_;
  Handle<Label> label_;
  Handle<Node> plaque_;
};

}  // namespace tarnwick
