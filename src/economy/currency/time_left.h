// The text of a countdown.
#pragma once

#include <string>

#include "platform/core/clock.h"

namespace tarnwick {

// Hours, minutes and seconds until `end`, as in "47:59:59"; "00:00:00" once it has come. A frame
// comes at its next second.
std::string TimeLeftUntil(Moment end);

}  // namespace tarnwick
