// Changes scenes behind a fade, and fits the scene to screens wider than 16:9. Each screen scene
// has one: scene.AddComponent<UIManager>().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sigc++/sigc++.h>

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"
#include "platform/engine/node.h"

namespace tarnwick {

class SceneFade;

struct UIManagerOptions {
  // Without it there is no fade, and an animated transition loads at once.
  std::optional<Color> fadeColor = Color::Hex(0x0B1F2E);
  // The seconds that a fade lasts.
  float fadeSpeed = 0.3f;

  // What ApplySafeArea lays out. Each may be left out.
  std::vector<Handle<Node>> panels;
  Handle<Node> borders;
  Handle<Node> leftImage;
  Handle<Node> rightImage;
  Handle<Node> bottomImage;
};

class UIManager final : public Component {
 public:
  // Must call `done` once, whether or not it showed an advertisement.
  using Interstitial = std::function<void(Action done)>;

  explicit UIManager(UIManagerOptions options = {}) : options_(std::move(options)) {}

  // A scene that was left behind a fade hands over to one that fades in.
  static void TransitionToScene(const std::string& scene, bool animated, bool displayAd);
  static void LoadScene(const std::string& scene, bool displayAd, bool isAsync);
  // While the fade is hidden it lets taps through.
  static void UpdateFadeVisibility(bool visible);

  // For advertising. Until it is set, scenes load without an interstitial.
  static void SetInterstitial(Interstitial show);

  // +1 towards opaque, -1 towards clear.
  void BeginFade(float direction);
  // How much of the screen's picture the fade hides, from 0 to 1.
  float FadeOpacity() const;
  // In pixels from the bottom left of the screen.
  void ApplySafeArea(Rect area);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine FadeOutAndLoad(std::string scene, bool displayAd);
  static Routine Quit();
  void SceneLoaded();
  static void CheckReferenceResolution();

  UIManagerOptions options_;
  Handle<SceneFade> fade_;
  std::vector<sigc::connection> connections_;
};

}  // namespace tarnwick
