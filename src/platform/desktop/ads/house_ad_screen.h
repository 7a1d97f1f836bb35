// One house ad while it plays, over everything else on the screen.
#pragma once

#include <vector>

#include <sigc++/sigc++.h>

#include "platform/desktop/ads/house_spots.h"
#include "platform/engine/ui/view.h"

namespace tarnwick {

// It ends by itself. An interstitial may be skipped after a moment; a rewarded one never.
class HouseAdScreen final : public Component {
 public:
  static HouseAdScreen& Play(const HouseSpot& spot, bool isRewarded);

  explicit HouseAdScreen(bool isRewarded) : isRewarded_(isRewarded) {}

  // By then the screen has been destroyed.
  sigc::signal<void()> Ended;

 private:
  void OnStart() override { StartRoutine(Present()); }
  void OnUpdate(float seconds) override;
  bool OnKey(Key key) override;

  View Content(const HouseSpot& spot);
  View Controls();

  float Length() const;
  bool CanSkip() const;
  void End();
  Routine Present();
  Routine FadeAway();

  bool isRewarded_;
  float elapsed_ = 0;
  bool ending_ = false;

  std::vector<Handle<Node>> exhibits_;
  Handle<Node> line_;
  Handle<Node> timeBar_;
  Handle<Node> skipButton_;
  Handle<Node> countdown_;
  Handle<Label> countdownLabel_;
};

}  // namespace tarnwick
