/*
 * Reads and writes the player's settings in the preferences and tells listeners about changes.
 * Nothing is cached: each getter goes back to the preferences, and the setters save before they
 * signal, so a listener that reads the setting gets the new value. The signals and the theme
 * lookup share one SettingsListeners in the runtime's state.
 */
#include "services/storage/settings_access_layer.h"

#include <utility>

#include "platform/core/enums.h"
#include "platform/core/preferences.h"
#include "platform/core/runtime.h"

namespace tarnwick {
namespace {

constexpr std::string_view kSoundsKey = "PlaySounds";
constexpr std::string_view kSpeedKey = "GameSpeed";
constexpr std::string_view kBetLevelKey = "OnlineBetLevel";
constexpr std::string_view kCategoryKey = "ThemeCategory";
constexpr std::string_view kThemeKey = "CurrentThemeValue";
constexpr std::string_view kFormerThemeKey = "CurrentTheme";

struct SettingsListeners {
  sigc::signal<void()> settingsUpdated;
  sigc::signal<void()> playSoundsUpdated;
  sigc::signal<void()> themeSettingUpdated;
  std::function<bool(const std::string&)> themeExists;
};

SettingsListeners& Listeners() { return RuntimeState<SettingsListeners>(); }

// The fallback serves twice, for a missing key and for a number that names no value: a stored
// speed of 7 reads as Fast. A category of -1 is a defined value and reads as None.
template <class T>
T ReadEnum(std::string_view key, T fallback) {
  const auto value = static_cast<T>(Prefs().GetInt(key, static_cast<int>(fallback)));
  return Enums::IsDefined(value) ? value : fallback;
}

void StoreText(std::string_view key, std::string_view text) {
  Prefs().SetString(key, std::string(text));
  Prefs().Save();
}

// The signal goes out even when the value is the same as before.
void StoreAndAnnounce(std::string_view key, int value) {
  Prefs().SetInt(key, value);
  Prefs().Save();
  Listeners().settingsUpdated();
}

std::string StoredTheme() {
  // The former number counts only while no theme is stored under the present key: 1 becomes
  // "HalloweenTheme". The result is not written back here.
  if (!Prefs().HasKey(kThemeKey) && Prefs().HasKey(kFormerThemeKey)) {
    return Enums::Name(static_cast<Theme>(Prefs().GetInt(kFormerThemeKey))) + "Theme";
  }
  return Prefs().GetString(kThemeKey, SettingsAccessLayer::kDefaultTheme);
}

}  // namespace

sigc::signal<void()>& SettingsAccessLayer::SettingsUpdated() { return Listeners().settingsUpdated; }

bool SettingsAccessLayer::GetPlaySounds() {
  // The comparison is exact, so a missing key means on and any text other than "True" means off.
  return Prefs().GetString(kSoundsKey, "True") == "True";
}

void SettingsAccessLayer::UpdateSounds(bool on) {
  StoreText(kSoundsKey, on ? "True" : "False");
  Listeners().playSoundsUpdated();
}

sigc::signal<void()>& SettingsAccessLayer::PlaySoundsUpdated() {
  return Listeners().playSoundsUpdated;
}

GameSpeed SettingsAccessLayer::GetSpeed() { return ReadEnum(kSpeedKey, GameSpeed::Fast); }

int SettingsAccessLayer::GetStoredSpeed() {
  return Prefs().GetInt(kSpeedKey, static_cast<int>(GameSpeed::Fast));
}

void SettingsAccessLayer::UpdateGameSpeed(GameSpeed speed) {
  StoreAndAnnounce(kSpeedKey, static_cast<int>(speed));
}

int SettingsAccessLayer::GetOnlineBetLevel() { return Prefs().GetInt(kBetLevelKey); }

void SettingsAccessLayer::UpdateOnlineBetLevel(int level) { StoreAndAnnounce(kBetLevelKey, level); }

ThemeCategory SettingsAccessLayer::GetThemeCategory() {
  return ReadEnum(kCategoryKey, ThemeCategory::Games);
}

void SettingsAccessLayer::UpdateThemeCategory(ThemeCategory category) {
  StoreAndAnnounce(kCategoryKey, static_cast<int>(category));
}

// A read that may write: an id the lookup rejects is overwritten with the default, without a
// ThemeSettingUpdated signal. From then on the former key is no longer consulted.
std::string SettingsAccessLayer::GetTheme() {
  std::string id = StoredTheme();
  if (!Listeners().themeExists || Listeners().themeExists(id)) return id;
  StoreText(kThemeKey, kDefaultTheme);
  return std::string(kDefaultTheme);
}

void SettingsAccessLayer::UpdateTheme(const std::string& id) {
  // The id is stored unchecked; GetTheme tests it at the next reading.
  StoreText(kThemeKey, id);
  Listeners().themeSettingUpdated();
}

void SettingsAccessLayer::SetThemeLookup(std::function<bool(const std::string& id)> exists) {
  Listeners().themeExists = std::move(exists);
}

sigc::signal<void()>& SettingsAccessLayer::ThemeSettingUpdated() {
  return Listeners().themeSettingUpdated;
}

}  // namespace tarnwick
