// What the main menu shows around its screens.
#include "economy/badge/challenge_button.h"
#include "economy/promo/promo_anchor.h"
#include "economy/themes/theme_elements.h"
#include "economy/themes/theme_manager.h"
#include "frontend/menu/main_menu_script.h"
#include "frontend/profile/player_profile_alert.h"
#include "services/scenes/ui_manager.h"
#include "widgets/buttons.h"

namespace tarnwick {

// The view comes first because the script has to exist before it can lay out its own children.
// Layout binds the handles, playerInfo_ among them, so the badge can be connected only after that
// call.
void MainMenuScript::Build(Node& scene) {
  ThemeManager::Dress(scene, ThemePosition::Main);
  View view = View("MainMenu").Fill().With<MainMenuScript>().With<PromoAnchor>();
  auto& menu = view.First<MainMenuScript>();
  scene.Add(std::move(view).Holding(menu.Layout()));
  scene.AddComponent<UIManager>();

  PlayerInfoNode& badge = *menu.playerInfo_;
  // OpenProfile returns the alert it opened, for ConnectWithFacebook to use. The signal wants no
  // result, so it is dropped here.
  badge.PlayerInfoSelected.connect(sigc::hide_return(menu.On(&MainMenuScript::OpenProfile)));
  badge.PlayerInfoStoreSelected.connect(menu.On(&MainMenuScript::OpenStore, StorePageType::Coins));
  badge.PlayerInfoChipsStoreSelected.connect(
      menu.On(&MainMenuScript::OpenStore, StorePageType::Chips));
}

// Builds what stays while the screens change. The empty group bound to scrollSurface_ is the place
// that Show clears and refills, so anything permanent belongs beside it and not inside. The
// spinner stays hidden until Leave shows it.
View MainMenuScript::Layout() {
  constexpr float kMargin = 54;
  constexpr float kBottom = 42;
  // Wide enough for any challenge's description on one line.
  constexpr float kChallengeWidth = 960;
  return Group(Group().Fill().As(scrollSurface_),
               PlayerInfoNode::TopBar()
                   .Holding(IconButton("Menu", On(&MainMenuScript::MenuButtonSelected))
                                .Pin(Anchor::kLeft, 38),
                            Picture("Brand/Logo").Width(520))
                   .As(playerInfo_),
               ChallengeButton::Pill(kChallengeWidth)
                   .Pin(Anchor::kBottomLeft, kMargin, kBottom)
                   .OnTap(WithTapSound(On(&MainMenuScript::ChallengeSelected)))
                   .As(challengeButton_),
               ThemedButton("Themes", On(&MainMenuScript::ThemesSelected))
                   .Pin(Anchor::kBottomRight, -kMargin, kBottom - 4),
               Spinner(140).Hidden().As(loadingIndicator_))
      .Fill();
}

}  // namespace tarnwick
