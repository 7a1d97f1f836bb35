// Dresses one scene in the chosen theme, and hands that theme's pictures to the rest of the scene.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sigc++/sigc++.h>

#include "economy/themes/theme_configuration.h"
#include "platform/engine/node.h"
#include "platform/engine/ui/graphic.h"

namespace tarnwick {

struct ThemeManagerOptions {
  // None places no effects. Game shows the theme's table in place of its background.
  ThemePosition position = ThemePosition::None;
  // Each may be left out.
  Handle<Image> backgroundImage;
  Handle<Node> backEffects;
  Handle<Node> frontEffects;
};

class ThemeManager final : public Component {
 public:
  using ThemeManagerEvent = sigc::signal<void()>;

  // Gives a scene its background, its two effect layers and its manager. Call it before anything
  // else is added to the scene.
  static ThemeManager& Dress(Node& scene, ThemePosition position);

  explicit ThemeManager(ThemeManagerOptions options = {}) : options_(std::move(options)) {}

  // The catalogue, which needs no manager. Its records last as long as the runtime.
  static const std::vector<ThemeConfiguration>& Themes();
  static const ThemeConfiguration* GetConfigurationForTheme(std::string_view themeId);
  // The theme that the scene shows, else the first. Null only when the catalogue is empty.
  static const ThemeConfiguration* CurrentTheme();
  static std::string FeaturedTheme();
  static void SetFeaturedTheme(std::string themeId);

  // The current scene's manager. Without one, the operations below do nothing.
  static ThemeManager* Instance();
  static void ThemeSettingUpdated();
  // `element` is a ThemeImage.
  static Sprite GetSpriteForImage(std::string_view element);
  static void UpdateImage(Image* image, std::string_view element);
  static void UpdateImageColor(Image& image);

  ThemeManagerEvent ThemeUpdated;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  void UpdateCurrentTheme();
  void ShowBackground(const ThemeConfiguration& theme);
  void PlaceEffects(const ThemeConfiguration& theme);

  ThemeManagerOptions options_;
  std::string currentThemeId_;
  std::vector<Handle<Node>> activeEffects_;
};

}  // namespace tarnwick
