/*
 * Builds buttons and input fields out of shared parts. ButtonFace and IconButtonFace draw a face
 * that does nothing when tapped; the button functions choose a look and add the action through
 * WithTapSound, which plays the sound before the action runs. Both kinds of input field come from
 * Field and differ in masking.
 */
#include "widgets/buttons.h"

#include <algorithm>

#include "services/audio/sound_manager.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

const Vec2 kButtonSize{370, 104};
// How far the lip shows below the face. Insets of 9 at the top and -9 at the bottom shift it down
// without changing its height.
constexpr float kLip = 9;
constexpr float kIconSize = 48;

// Keeps a button's words within it, whatever width the button is given.
class FitToButton final : public Component {
 public:
  explicit FitToButton(float reserved) : reserved_(reserved) {}

 private:
  void OnLayout() override {
    const Node& text = GetNode();
    // A parent narrower than the reserve gives 0, not a negative width, as with 100 wide and 118
    // reserved.
    text.Get<Label>()->SetMaxWidth(std::max(0.0f, text.Parent()->Size().x - reserved_));
  }

  float reserved_;
};

View Field(InputField::Settings settings) {
  constexpr BoxStyle kField{.fill = Palette::kNight.WithAlpha(0.7f), .radius = 22};
  settings.style = Type::kBody.Sized(36);
  // The ring takes the panel's radius, so that both follow the same corners.
  settings.focusRing = Surface::Outlined({.radius = kField.radius}, Palette::kGold, 3);
  return Panel(Surface::Outlined(kField))
      .Named("Field")
      .Size(760, 92)
      .With<InputField>(std::move(settings));
}

}  // namespace

Action WithTapSound(Action action) {
  return [action = std::move(action)] {
    SoundManager::PlaySound(Sounds::ButtonTap);
    action();
  };
}

ButtonLook ButtonLook::Primary() {
  return {Surface::Golden(kRound), Palette::kGoldLip,
          Type::kStrong.Sized(44).Colored(Palette::kInk)};
}

ButtonLook ButtonLook::Secondary() { return Tinted(Lerp(Palette::kLake, Palette::kMist, 0.08f)); }

ButtonLook ButtonLook::Tinted(Color color) {
  // The lip is the face colour moved six tenths of the way to kNight, so each tint gets a darker
  // edge of its own hue.
  return {Surface::Pill(color), Lerp(color, Palette::kNight, 0.6f), Type::kStrong.Sized(40)};
}

View ButtonFace(std::string text, const ButtonLook& look, std::string_view icon) {
  constexpr float kMargins = 56;
  constexpr float kGap = 14;
  const BoxStyle lip{.fill = look.lip,
                     .radius = look.face.radius,
                     .shadow = Surface::kShadow,
                     .shadowBlur = 10,
                     .shadowDrop = 5};
  std::vector<View> content;
  if (!icon.empty()) {
    // Pictures under "Icons/" take on the colour of the words. Others are tinted white, which
    // leaves their own colours as they are.
    const Color tint = icon.starts_with("Icons/") ? look.text.color : kWhite;
    content.push_back(Picture(icon).Size(kIconSize).Tint(tint));
  }
  // With an icon 56 + 48 + 14 = 118 is reserved, which leaves the words 252 of a button 370 wide.
  // Without one they have 314.
  content.push_back(
      Text(text, look.text).With<FitToButton>(kMargins + (icon.empty() ? 0 : kIconSize + kGap)));
  // The string is moved into the name here, so this has to come after the label has been made from
  // it.
  return View(std::move(text))
      .Size(kButtonSize.x, kButtonSize.y)
      .Holding(Panel(lip).Fill({.top = kLip, .bottom = -kLip}),
               Row(std::move(content)).Gap(kGap).Backed(look.face).Fill());
}

View PrimaryButton(std::string text, Action action, std::string_view icon) {
  return ButtonFace(std::move(text), ButtonLook::Primary(), icon)
      .OnTap(WithTapSound(std::move(action)));
}

View SecondaryButton(std::string text, Action action, std::string_view icon) {
  return ButtonFace(std::move(text), ButtonLook::Secondary(), icon)
      .OnTap(WithTapSound(std::move(action)));
}

View DangerButton(std::string text, Action action, std::string_view icon) {
  return ButtonFace(std::move(text), ButtonLook::Tinted(Palette::kEmber), icon)
      .OnTap(WithTapSound(std::move(action)));
}

View LinkButton(std::string text, Action action) {
  return Row(Text(text, Type::kNote.Sized(30)))
      .Named(std::move(text))
      .Padding(Insets::Symmetric(20, 0))
      .Height(kTouchSize)
      .OnTap(WithTapSound(std::move(action)));
}

View IconButtonFace(const std::string& icon) {
  return Panel(Surface::Outlined(Surface::kControlPill))
      .Named(icon)
      .Size(94)
      .Holding(Icon(icon, 56));
}

View IconButton(const std::string& icon, Action action) {
  return IconButtonFace(icon).OnTap(WithTapSound(std::move(action)));
}

View TextField(std::string placeholder, std::size_t maxLength) {
  return Field({.placeholder = std::move(placeholder), .maxLength = maxLength});
}

View PasswordField(std::string placeholder, std::size_t maxLength) {
  return Field({.placeholder = std::move(placeholder), .maxLength = maxLength, .masked = true});
}

void SetButtonsInteractable(const Node& node, bool interactable) {
  for (Button* button : node.GetAll<Button>()) button->SetInteractable(interactable);
}

}  // namespace tarnwick
