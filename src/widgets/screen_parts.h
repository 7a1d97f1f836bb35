// What whole screens have in common, each part already in its place.
#pragma once

#include <string>

#include "platform/engine/ui/view.h"

namespace tarnwick {

View ScreenTitle(std::string title);

// Bottom left. It does nothing until it is given OnTap.
View BackButtonFace();
View BackButton(Action action);

}  // namespace tarnwick
