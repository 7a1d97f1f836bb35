// Tells the player that no rewarded video is to be had just now.
#pragma once

#include "widgets/dialog.h"

namespace tarnwick {

class NoVideosAlert final : public Dialog {
 public:
  static NoVideosAlert& Open(Node& opener);

  void ContinueSelected() { Close(); }
};

}  // namespace tarnwick
