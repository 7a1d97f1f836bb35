// Marks the node under which the promotion alert may appear in place of an interstitial. The main
// menu puts one on its screen: GetNode().AddComponent<PromoAnchor>().
#pragma once

#include "platform/engine/component.h"

namespace tarnwick {

class PromoAnchor final : public Component {};

}  // namespace tarnwick
