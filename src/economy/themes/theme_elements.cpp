/*
 * Puts the current theme's pictures on buttons, card backs and dialog backdrops. The view
 * functions start with an empty picture, and the component attached to each fills it in on start.
 * Buttons and card backs also listen to ThemeUpdated and repaint when the theme changes, while a
 * backdrop keeps the picture it got at the start.
 */
#include "economy/themes/theme_elements.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/themes/theme_manager.h"
#include "economy/themes/theme_placement.h"
#include "platform/engine/engine.h"
#include "widgets/buttons.h"
#include "widgets/palette.h"

namespace tarnwick {

void ThemeButton::OnStart() {
  Subscribe();
  UpdateTheme();
}

// Called on creation and again on start, because the scene's manager may not exist yet the first
// time. The flag keeps the second call from connecting twice.
void ThemeButton::Subscribe() {
  if (subscribed_ || !ThemeManager::Instance()) return;
  ThemeManager::Instance()->ThemeUpdated.connect(On(&ThemeButton::UpdateTheme));
  subscribed_ = true;
}

void ThemeButton::UpdateTheme() {
  ThemeManager::UpdateImage(GetNode().Get<Image>(), ThemeImage::kButton);
}

void ThemeCardBack::OnStart() {
  if (ThemeManager* manager = ThemeManager::Instance()) {
    manager->ThemeUpdated.connect(On(&ThemeCardBack::UpdateTheme));
  }
  UpdateTheme();
}

// Unlike ThemeManager::UpdateImage, this puts the game's own card back in place of a missing
// picture.
void ThemeCardBack::UpdateTheme() {
  const Sprite themed = ThemeManager::GetSpriteForImage(ThemeImage::kCardBack);
  GetNode().Get<Image>()->SetSprite(themed ? themed : LoadSprite("Cards/Back"));
}

void ThemeBackdrop::OnStart() {
  ThemeManager::UpdateImage(GetNode().Get<Image>(), ThemeImage::kBlurredBackground);
  // UpdateImage places only the background and the table, so the blurred picture has to be placed
  // here.
  if (const auto* theme = ThemeManager::CurrentTheme()) PlaceForTheme(GetNode(), *theme);
  CoverScreen();
  GetEngine().ScreenResized.connect(On(&ThemeBackdrop::CoverScreen));
}

// The side is the longest of the reference width and both canvas sides, so the square still covers
// the canvas when it is turned. A reference width of 1920 and a canvas of 2400 by 1080 give 2400
// by 2400.
void ThemeBackdrop::CoverScreen() {
  const Vec2 canvas = GetEngine().Canvas().Size();
  GetNode().SetSize(Vec2(std::floor(std::max({kReferenceResolution.x, canvas.x, canvas.y}))));
}

View ThemedButton(std::string caption, Action action) {
  const Vec2 size{280, 96};
  return Picture(Sprite(), ImageFit::Sliced)
      .Named(caption)
      .Size(size.x, size.y)
      .With<ThemeButton>()
      .Holding(Text(caption, Type::kStrong).FillWidth(28).At(0, 4))
      .OnTap(WithTapSound(std::move(action)));
}

View ThemedCardBack(float height) {
  // Keeps the proportions of a 200 by 280 card: a height of 176 gives a width of about 126.
  constexpr float kWidthPerHeight = 200.0f / 280;
  return Picture(Sprite())
      .Named("CardBack")
      .Size(height * kWidthPerHeight, height)
      .With<ThemeCardBack>();
}

View BlurredBackdrop() {
  return Picture(Sprite(), ImageFit::Cover)
      .Named("BlurredBackdrop")
      .With<ThemeBackdrop>()
      .Holding(Panel({.fill = Palette::kNight.WithAlpha(0.35f)}).Fill());
}

}  // namespace tarnwick
