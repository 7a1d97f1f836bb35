/*
 * Leaves a scene by closing its fade, waiting, noting the next scene's name and loading it. That
 * scene's own manager finds the note in OnCreate, starts with an opaque fade and opens it on
 * SceneLoaded. The note and the interstitial sit in Transitions, outside any one manager, because
 * they pass from one scene to the next.
 */
#include "services/scenes/ui_manager.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/engine/engine.h"
#include "services/scenes/scene_fade.h"

namespace tarnwick {
namespace {

// Screens of a height between the reference's and this are shown pixel for pixel.
constexpr float kTallReference = 1200;
constexpr float kTallestNearScreen = 1500;
constexpr float kQuitSeconds = 0.3f;

struct Transitions {
  UIManager::Interstitial showInterstitial;
  // The scene that was asked for behind a closed fade.
  std::string veiledScene;
};

Transitions& State() { return RuntimeState<Transitions>(); }

Vec2 ReferenceFor(Vec2 screen) {
  const Vec2 standard = kReferenceResolution;
  // Compares the two aspect ratios by cross-multiplying; a screen no wider in shape than the
  // reference gets the standard one.
  if (screen.y * standard.x >= standard.y * screen.x) return standard;
  const bool isWide = screen.x >= standard.x;
  if (isWide && screen.y >= standard.y && screen.y <= kTallReference) return screen;
  const bool isTall = isWide && screen.y >= kTallReference && screen.y <= kTallestNearScreen;
  // Keeps the screen's proportions: 2800 by 1400, if it gets here, becomes 2400 by 1200.
  const float height = isTall ? kTallReference : standard.y;
  return {screen.x * height / screen.y, height};
}

float SafeAreaScale(Vec2 area) {
  if (area.y < kReferenceResolution.y) return kReferenceResolution.y / area.y;
  if (area.y <= kTallReference) return 1;
  // An area 1500 high shrinks by 0.8 to 1200, unless that would make it narrower than the
  // reference width.
  return std::max(kTallReference / area.y, kReferenceResolution.x / area.x);
}

}  // namespace

void UIManager::OnCreate() {
  SharedInstance<UIManager>() = *this;
  if (options_.borders) options_.borders->SetActive(false);
  // The note is taken and cleared even when this scene has no fade, so it cannot veil a later one.
  const bool arrivedVeiled = std::exchange(State().veiledScene, {}) == GetEngine().SceneName();
  // SceneFade divides by its seconds, so a length of zero must not reach it.
  if (!options_.fadeColor || options_.fadeSpeed <= 0) return;
  fade_ = GetEngine()
              .Scene()
              .AddChild("SceneFade")
              .AddComponent<SceneFade>(*options_.fadeColor, options_.fadeSpeed, arrivedVeiled);
}

void UIManager::OnEnable() {
  CheckReferenceResolution();
  connections_ = {GetEngine().SceneLoaded.connect(sigc::hide(On(&UIManager::SceneLoaded))),
                  GetEngine().ScreenResized.connect(On([] { CheckReferenceResolution(); }))};
}

void UIManager::OnDisable() {
  for (sigc::connection& connection : connections_) connection.disconnect();
}

void UIManager::SceneLoaded() { BeginFade(-1); }

void UIManager::TransitionToScene(const std::string& scene, bool animated, bool displayAd) {
  UIManager* self = SharedInstance<UIManager>().Get();
  if (!animated || !self || !self->fade_) return LoadScene(scene, displayAd, false);
  // While the fade is closing, a further request, such as a second tap, is dropped.
  if (!self->fade_->IsClosing()) self->StartRoutine(self->FadeOutAndLoad(scene, displayAd));
}

// The name is taken by value because the coroutine resumes after the caller's string may be gone.
Routine UIManager::FadeOutAndLoad(std::string scene, bool displayAd) {
  BeginFade(1);
  co_await Seconds(options_.fadeSpeed);
  State().veiledScene = scene;
  LoadScene(scene, displayAd, true);
}

void UIManager::LoadScene(const std::string& scene, bool displayAd, bool isAsync) {
  // Captures copies, since an interstitial may call this long after LoadScene has returned.
  const auto load = [scene, isAsync] {
    if (isAsync) return GetEngine().LoadSceneInBackground(scene);
    GetEngine().LoadScene(scene);
  };
  if (displayAd && State().showInterstitial) return State().showInterstitial(load);
  load();
}

void UIManager::SetInterstitial(Interstitial show) { State().showInterstitial = std::move(show); }

void UIManager::UpdateFadeVisibility(bool visible) {
  const UIManager* self = SharedInstance<UIManager>().Get();
  if (self && self->fade_) self->fade_->SetVisible(visible);
}

void UIManager::BeginFade(float direction) {
  if (fade_) fade_->SetClosing(direction > 0);
}

float UIManager::FadeOpacity() const { return fade_ ? fade_->Opacity() : 0; }

Routine UIManager::Quit() { co_await Seconds(kQuitSeconds); }

void UIManager::CheckReferenceResolution() {
  GetEngine().SetReferenceResolution(ReferenceFor(GetEngine().ScreenSize()));
}

void UIManager::ApplySafeArea(Rect area) {
  if (area.IsEmpty()) return;
  const float scale = SafeAreaScale(area.Size());
  const Vec2 margin = area.min * scale;
  // The reference, the panels and the margins all use one scale, so the laid-out parts match the
  // area's pixels on the screen.
  GetEngine().SetReferenceResolution(GetEngine().ScreenSize() * scale);

  if (options_.borders) options_.borders->SetActive(true);
  for (const Handle<Node>& panel : options_.panels) {
    if (!panel) continue;
    panel->SetAnchors(Anchor::kCentre, Anchor::kCentre);
    panel->SetSize(area.Size() * scale);
    panel->SetPosition({0, margin.y / 2});
  }
  if (options_.leftImage) options_.leftImage->SetWidth(margin.x);
  if (options_.rightImage) options_.rightImage->SetWidth(margin.x);
  if (options_.bottomImage) options_.bottomImage->SetHeight(margin.y);
}

}  // namespace tarnwick
