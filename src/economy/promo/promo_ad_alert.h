// The alert that shows another of the maker's games when an interstitial is due and no ad is ready.
#pragma once

#include <sigc++/sigc++.h>

#include "economy/promo/promo_manager.h"
#include "widgets/dialog.h"

namespace tarnwick {

// It can be dismissed after a countdown, or at once as the launch promotion. With nothing to
// promote it is done before it has been seen.
class PromoAdAlert final : public Dialog {
 public:
  static PromoAdAlert& Open(Node& opener, bool isLaunchPromo = false);

  explicit PromoAdAlert(bool isLaunchPromo);

  void CloseSelected();
  void PlayNowSelected();

  sigc::signal<void()> AlertWillDismiss;

 private:
  void OnStart() override;

  View StandardLayout() const;
  void Lay();
  Routine CountDown();
  void OfferDismissal();

  bool isLaunchPromo_;
  const PromoAppInfo* appInfo_;

  Handle<Node> countdownPanel_;
  Handle<Label> countdownLabel_;
};

}  // namespace tarnwick
