// The pill on which the badges sit.
#pragma once

#include "widgets/palette.h"

namespace tarnwick {

// Its faint line keeps its shape against a sky as dark as itself.
inline constexpr BoxStyle kBadgeSurface =
    Surface::Outlined(Surface::kControlPill, Palette::kMist.WithAlpha(0.2f));

}  // namespace tarnwick
