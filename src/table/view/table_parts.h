// The small pieces that the table is laid out from: fans, their frames and trays, and plaques.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/ui/view.h"
#include "table/view/card_fan_controller.h"
#include "widgets/palette.h"

namespace tarnwick {

View Fan(std::string name, Vec2 size, const CardFanSettings& settings);
// Cards stacked a little askew, as on a pile.
CardFanSettings Stacked(float scale);
// The glowing frame that a CardHighlighter lights.
View Highlight(std::string name, Vec2 size);
// Marks where cards lie, for when they have been taken.
View Tray(Vec2 size);

// A row of things on a pill.
template <class... Children>
View Plaque(float height, Children... children) {
  return Row(std::move(children)...)
      .Gap(14)
      .Padding(Insets::Symmetric(34, 0))
      .Height(height)
      .Backed(Surface::Outlined(Surface::kControlPill));
}

// A caption and a number on a plaque, in the top right corner.
View Counter(std::string caption, Handle<Label>& label);
View MornelWarning();

}  // namespace tarnwick
