// The entries of which the side menu and its smaller relatives are made.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ui/view.h"
#include "widgets/palette.h"

namespace tarnwick {

inline constexpr float kMenuWidth = 760;
inline constexpr float kMenuGap = 16;

// `icon` is a name from "Icons/". Two tiles fill the menu's width, as one line does.
View MenuTile(std::string text, std::string_view icon, Action action);
View MenuLine(std::string text, std::string_view icon, Action action, Color color = Palette::kMist);

// A tile for the sounds beside one for the game's speed.
class SettingsToggles final : public Component {
 public:
  static View Create();

  void ToggleSounds();
  void ToggleGameSpeed();

 private:
  void OnStart() override { Refresh(); }

  void Refresh();

  Handle<Image> soundImage_;
  Handle<Label> soundLabel_;
  Handle<Label> speedLabel_;
};

}  // namespace tarnwick
