// Where a theme wants its full-screen pictures.
#pragma once

#include "economy/themes/theme_configuration.h"
#include "platform/engine/node.h"

namespace tarnwick {

inline void PlaceForTheme(Node& picture, const ThemeConfiguration& theme) {
  picture.SetPivot(theme.Pivot());
  picture.SetAnchors(theme.AnchorMin(), theme.AnchorMax());
  picture.SetOffset({0, 0});
}

}  // namespace tarnwick
