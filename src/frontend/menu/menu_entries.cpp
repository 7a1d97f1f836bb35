/*
 * Builds the tappable entries of the menus and the pair of tiles for sound and speed. Tiles and
 * lines pass through one helper, so they share their frame, padding and tap sound. The pair keeps
 * no copy of the settings: a tap writes to the stored settings, and then both tiles are filled
 * again from there.
 */
#include "frontend/menu/menu_entries.h"

#include "platform/core/enums.h"
#include "services/storage/settings_access_layer.h"
#include "widgets/buttons.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

// (760 - 16) / 2 = 372, so two tiles and the gap between them come to exactly 760, the width of
// one line.
const Vec2 kTileSize{(kMenuWidth - kMenuGap) / 2, 136};
constexpr float kIconSize = 56;

View Entry(Vec2 size, View icon, View words, Action action) {
  return Row(std::move(icon), std::move(words))
      .Size(size.x, size.y)
      .Padding(Insets::Symmetric(28, 0))
      .Justified(Align::Start)
      .Backed(Surface::Outlined(Surface::kWell, Palette::kMist.WithAlpha(0.18f)))
      .OnTap(WithTapSound(std::move(action)));
}

// The value label starts empty and is bound to the caller's handle, through which Refresh fills it
// later. The view also carries the setting's name, in its original case.
View Setting(const std::string& name, View icon, Handle<Label>& value, Action action) {
  View words = Column(Text(ToUpper(name), Type::kCaption), Text("", Type::kStrong).As(value))
                   .Gap(0)
                   .Aligned(Align::Start);
  return Entry(kTileSize, std::move(icon), std::move(words), std::move(action)).Named(name);
}

}  // namespace

View MenuTile(std::string text, std::string_view icon, Action action) {
  return Entry(kTileSize, Icon(icon, kIconSize, Palette::kMist),
               Text(std::move(text), Type::kStrong).MaxWidth(240), std::move(action));
}

View MenuLine(std::string text, std::string_view icon, Action action, Color color) {
  return Entry({kMenuWidth, kTouchSize}, Icon(icon, kIconSize, color),
               Text(std::move(text), Type::kStrong), std::move(action));
}

View SettingsToggles::Create() {
  View view = Row().Gap(kMenuGap).With<SettingsToggles>();
  // The component has to exist before its tiles do, because they bind their image and labels to
  // its handles and their taps to its methods.
  auto& self = view.First<SettingsToggles>();
  return std::move(view).Holding(
      Setting("Sound", Icon("Sound", kIconSize, Palette::kGold).As(self.soundImage_),
              self.soundLabel_, self.On(&SettingsToggles::ToggleSounds)),
      Setting("Speed", Icon("Speed", kIconSize, Palette::kGold), self.speedLabel_,
              self.On(&SettingsToggles::ToggleGameSpeed)));
}

void SettingsToggles::ToggleSounds() {
  SettingsAccessLayer::UpdateSounds(!SettingsAccessLayer::GetPlaySounds());
  Refresh();
}

void SettingsToggles::ToggleGameSpeed() {
  // A stored number that names no speed is written back as it is.
  const int stored = SettingsAccessLayer::GetStoredSpeed();
  const auto current = static_cast<GameSpeed>(stored);
  constexpr auto kSpeeds = Enums::Values<GameSpeed>();
  // Works as an index and counts on speeds numbered from 0 without gaps: with n speeds, the last,
  // n - 1, gives n % n = 0 and starts over. The result is used only if the stored number is a
  // defined speed.
  const auto next = static_cast<std::size_t>(stored + 1) % kSpeeds.size();
  SettingsAccessLayer::UpdateGameSpeed(Enums::IsDefined(current) ? kSpeeds.at(next) : current);
  Refresh();
}

// Runs at the start and after each toggle, so a new setting shown here needs its line in this
// method as well.
void SettingsToggles::Refresh() {
  const bool plays = SettingsAccessLayer::GetPlaySounds();
  soundImage_->SetSprite(plays ? "Icons/Sound" : "Icons/Mute");
  soundLabel_->SetText(plays ? "On" : "Off");
  speedLabel_->SetText(Enums::Name(SettingsAccessLayer::GetSpeed()));
}

}  // namespace tarnwick
