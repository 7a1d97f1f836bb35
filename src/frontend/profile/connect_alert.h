// What the dialogs that connect an account share: the coins that connecting may bring.
#pragma once

#include <string_view>

#include "widgets/dialog.h"

namespace tarnwick {

class ConnectAlert : public Dialog {
 public:
  // In coins.
  static constexpr int kAward = 5;

  // Whether connecting Facebook or Apple is rewarded. It is until this says otherwise.
  void UpdateCurrency(bool display);

 protected:
  View AwardBanner();
  void Connected(std::string_view service) const;

 private:
  bool awardCurrency_ = true;
  Handle<Node> currencyTransform_;
};

// Asks only for Facebook. After an error it stays as it is.
class FacebookEnableAlert final : public ConnectAlert {
 public:
  static FacebookEnableAlert& Open(Node& opener);

  void ConnectSelected();
  void NoThanksSelected() { Close(); }
};

}  // namespace tarnwick
