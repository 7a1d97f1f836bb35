// The desktop's ad mediation: short spots for the game's own features, with no network behind them.
#pragma once

#include <cstddef>
#include <set>
#include <string>

#include <sigc++/sigc++.h>

#include "platform/engine/handle.h"
#include "platform/external/ads.h"

namespace tarnwick {

class HouseAdScreen;

// It needs the current runtime's engine, on whose overlay the spots play, each in its turn.
class HouseAds final : public AdMediation, public sigc::trackable {
 public:
  void SetSdkKey(const std::string& /*key*/) override {}
  void InitializeSdk() override;
  // Nothing is collected, so there is nothing to consent to.
  void ShowConsentDialog() override {}

  void Load(Format format, const std::string& adUnit) override;
  bool IsReady(Format format, const std::string& adUnit) const override;
  void Show(Format format, const std::string& adUnit) override;

 private:
  template <class Function>
  void Later(Function function);

  std::set<Format> loaded_;
  Handle<HouseAdScreen> playing_;
  std::size_t nextSpot_ = 0;
};

}  // namespace tarnwick
