// One theme of the catalogue "Themes/ThemeConfig": its pictures, effects and price.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/core/json.h"
#include "platform/engine/geometry.h"
#include "services/storage/settings_access_layer.h"

namespace tarnwick {

// The kind of scene that is being dressed: a menu or a table.
enum class ThemePosition { None = -1, Main, Game };
BOOST_DESCRIBE_ENUM(ThemePosition, None, Main, Game)

namespace ThemeImage {
inline constexpr std::string_view kBackground = "background";
inline constexpr std::string_view kTable = "table";
inline constexpr std::string_view kBlurredBackground = "blurredbackground";
inline constexpr std::string_view kCardBack = "cardBack";
inline constexpr std::string_view kIcon = "icon";
inline constexpr std::string_view kLogo = "logo";
inline constexpr std::string_view kButton = "button";
}  // namespace ThemeImage

// An animated effect.
struct ThemePrefabConfiguration {
  bool AppearsIn(ThemePosition scene) const;
  bool IsBehindScreen() const { return position == "Background"; }

  std::string file;
  // "Universal", or the name of a ThemePosition.
  std::string type;
  std::string position;
};

class ThemeConfiguration {
 public:
  // Throws when the record is malformed.
  explicit ThemeConfiguration(const Json& record);

  const std::string& Id() const { return id_; }
  const std::string& Name() const { return name_; }
  const std::string& BasePath() const { return basePath_; }
  ThemeCategory Category() const { return category_; }
  void SetCategory(ThemeCategory category) { category_ = category; }
  tarnwick::Color Color() const { return color_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  const std::vector<ThemePrefabConfiguration>& Prefabs() const { return prefabs_; }

  // 0 for a free theme.
  int Cost() const { return cost_; }
  const std::string& Currency() const { return currency_; }
  // Otherwise it costs chips.
  bool CostsCoins() const { return currency_ == "coins"; }
  const std::string& PlayFabId() const { return playFabId_; }

  // None when the theme has no such image.
  std::optional<std::string> GetImagePath(std::string_view imageName) const;
  std::string GetPrefabPath(const ThemePrefabConfiguration& prefab) const;

 private:
  std::string PathOf(const std::string& file) const;

  std::string id_;
  std::string name_;
  std::string basePath_;
  ThemeCategory category_;
  tarnwick::Color color_;
  Vec2 pivot_;
  Vec2 anchorMin_;
  Vec2 anchorMax_;
  std::map<std::string, std::string, std::less<>> images_;
  std::vector<ThemePrefabConfiguration> prefabs_;
  int cost_;
  std::string currency_;
  std::string playFabId_;
};

}  // namespace tarnwick
