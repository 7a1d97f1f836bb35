// The veil that a scene is left and entered behind.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"
#include "platform/engine/input.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/graphic.h"

namespace tarnwick {

// Stays in front of its siblings. While it is closing and visible, nothing beneath takes input.
class SceneFade final : public Component {
 public:
  SceneFade(Color color, float seconds, bool startsOpaque)
      : color_(color), seconds_(seconds), progress_(startsOpaque ? 1 : 0) {}

  void SetClosing(bool closing);
  bool IsClosing() const { return closing_; }
  void SetVisible(bool visible);
  float Opacity() const;

 private:
  void OnCreate() override;
  void OnUpdate(float seconds) override;
  bool OnKey(Key /*key*/) override { return blocker_->IsEnabled(); }

  void Refresh();

  Color color_;
  float seconds_;
  float progress_;
  bool closing_ = false;
  bool visible_ = true;
  Handle<Box> veil_;
  Handle<Blocker> blocker_;
};

}  // namespace tarnwick
