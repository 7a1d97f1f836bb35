// Notices that stay for a few seconds, unless their animator is told to skip ahead.
#pragma once

#include <sigc++/sigc++.h>

#include "platform/engine/animator.h"
#include "widgets/dialog.h"

namespace tarnwick {

class Notice : public Dialog {
 public:
  sigc::signal<void()> NotificationDone;

 protected:
  void Skip() { animator_->SetBool("skip", true); }

 private:
  void OnCreate() override;
  void DismissAnimationDone() override { NotificationDone(); }

  Routine Play();

  Handle<Animator> animator_;
};

class RoundOverNotification final : public Notice {
 public:
  static RoundOverNotification& Open(Node& opener);

  Label& NotificationText() const { return *notificationText_; }
  void DoneButtonTapped() { Skip(); }

 private:
  Handle<Label> notificationText_;
};

class DrawNotification final : public Notice {
 public:
  static DrawNotification& Open(Node& opener);

  void OkTapped() { Skip(); }
};

}  // namespace tarnwick
