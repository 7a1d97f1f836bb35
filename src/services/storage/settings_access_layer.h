// The player's settings, kept in the preferences.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <sigc++/sigc++.h>

namespace tarnwick {

enum class GameSpeed { Normal, Fast, Zippy };
BOOST_DESCRIBE_ENUM(GameSpeed, Normal, Fast, Zippy)

enum class ThemeCategory { None = -1, Seasons, Holidays, Games, Unique };
BOOST_DESCRIBE_ENUM(ThemeCategory, None, Seasons, Holidays, Games, Unique)

// How an earlier edition numbered its themes.
enum class Theme { None = -1, Default, Halloween, Fall, Summer, Christmas, Winter, Spring };
BOOST_DESCRIBE_ENUM(Theme, None, Default, Halloween, Fall, Summer, Christmas, Winter, Spring)

// A stored speed or category that names no value reads as the default.
class SettingsAccessLayer {
 public:
  static constexpr std::string_view kDefaultTheme = "Tarnwick";

  // After a change of the speed, the bet level or the theme category.
  static sigc::signal<void()>& SettingsUpdated();

  static bool GetPlaySounds();
  static void UpdateSounds(bool on);
  // For the sound effects, which stand above the settings.
  static sigc::signal<void()>& PlaySoundsUpdated();
  static GameSpeed GetSpeed();
  // The number as it is stored, which may name no speed.
  static int GetStoredSpeed();
  static void UpdateGameSpeed(GameSpeed speed);
  static int GetOnlineBetLevel();
  static void UpdateOnlineBetLevel(int level);
  static ThemeCategory GetThemeCategory();
  static void UpdateThemeCategory(ThemeCategory category);

  // Always a theme that exists: any other is replaced by the default.
  static std::string GetTheme();
  static void UpdateTheme(const std::string& id);

  // For the owner of the themes. Until it has said which exist, every theme does.
  static void SetThemeLookup(std::function<bool(const std::string& id)> exists);
  static sigc::signal<void()>& ThemeSettingUpdated();
};

}  // namespace tarnwick
