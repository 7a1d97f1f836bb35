/*
 * Shows a side menu that slides in from the left over its opener. Open builds the tree and
 * connects the closing signals, and OnStart then decides which of the optional buttons appear.
 * Closing takes two steps: GameMenuDone starts the slide and the fade, and the end of the slide
 * calls DismissAnimationDone, which removes the menu and raises DialogDone. The statistics and
 * instructions dialogs replace that slide with a fade, through GiveWayTo.
 */
#include "frontend/menu/game_menu_scene.h"

#include <utility>

#include "economy/badge/challenge_button.h"
#include "economy/challenges/challenge_manager.h"
#include "economy/store/store_manager.h"
#include "frontend/menu/instructions_dialog.h"
#include "frontend/menu/menu_entries.h"
#include "frontend/stats/statistics_dialog.h"
#include "platform/engine/input.h"
#include "platform/engine/tween.h"
#include "services/build/system_info.h"
#include "services/config/review_manager.h"
#include "services/scenes/scene_names.h"
#include "services/scenes/ui_manager.h"
#include "services/storage/game_access_layer.h"
#include "widgets/game_names.h"

namespace tarnwick {
namespace {

constexpr float kMargin = 40;
// Leaves kMargin free on both sides of the entries, which are kMenuWidth wide.
constexpr float kDrawerWidth = kMenuWidth + 2 * kMargin;
constexpr float kSlideSeconds = 0.25f;

}  // namespace

// The menu becomes a child of the opener. The caller gets it back to connect ReturnToMain and
// ForfeitSelected, which must happen before OnStart, since a button whose signal has no listener
// by then is hidden.
GameMenuScene& GameMenuScene::Open(Node& opener) {
  View view = View("SideMenu").Fill().Blocking().With<GameMenuScene>();
  auto& menu = view.First<GameMenuScene>();
  View backdrop = Panel(Surface::kBackdrop).Fill().Opacity(0).Blocking().As(menu.backdrop_);
  backdrop.First<Blocker>().Clicked.connect(menu.On(&GameMenuScene::GameMenuDone));
  opener.Add(std::move(view).Holding(std::move(backdrop), menu.Drawer()));
  // The drawer's handle is bound inside Drawer(), so this can only come after the tree has been
  // put together.
  menu.drawer_->BumpOutComplete.connect(menu.On(&GameMenuScene::DismissAnimationDone));
  return menu;
}

View GameMenuScene::Drawer() {
  // Both offsets are one full drawer width to the left, so the drawer enters from beyond the
  // screen's edge and leaves the same way. It shares kSlideSeconds with the backdrop's fades to
  // keep the two together.
  const Bump::Settings slide{.bumpInOffset = {-kDrawerWidth, 0},
                             .bumpOutOffset = {-kDrawerWidth, 0},
                             .triggerBumpOut = true,
                             .bumpSpeed = kSlideSeconds};
  return Panel(Surface::Raised(Palette::kDeep, 0))
      .Pin(Anchor::kLeft)
      .FillHeight()
      .Width(kDrawerWidth)
      .Opacity(0)
      .Blocking()
      .With<Bump>(slide)
      .As(drawer_)
      .Holding(
          Picture("Brand/Flame").Height(230).Pin(Anchor::kBottom, 0, 40).Opacity(0.12f).As(emblem_),
          Entries().Pin(Anchor::kTop, 0, -kMargin / 2));
}

// The challenge and exit entries are settled here, while the main menu and forfeit buttons are
// only bound to handles and wait for OnStart.
View GameMenuScene::Entries() {
  const bool canExit = SystemInfoManager::IsAndroid() || SystemInfoManager::IsRunningOnMac();
  return Column(Group(Row(Picture("Brand/Logo").Height(104)).Pin(Anchor::kLeft).As(heading_),
                      IconButton("Close", On(&GameMenuScene::GameMenuDone)).Pin(Anchor::kRight))
                    .Size(kMenuWidth, 128),
                ChallengeButton::Pill().Visible(ChallengeManager::ChallengesUnlocked()),
                SettingsToggles::Create(),
                Row(MenuTile("How to play", "Help", On(&GameMenuScene::InstructionsTapped)),
                    MenuTile("Statistics", "Chart", On(&GameMenuScene::StatisticsTapped)))
                    .Gap(kMenuGap),
                Row(MenuTile("Store", "Store", On(&GameMenuScene::ThemeButtonTapped)),
                    MenuTile("Contact us", "Mail", &GameMenuScene::ContactUsTapped))
                    .Gap(kMenuGap),
                Space(0),
                MenuLine("Main menu", "Home", On(&GameMenuScene::ReturnToMainTapped))
                    .As(homeMenuButton_),
                MenuLine("Forfeit", "Flag", On(&GameMenuScene::ForfeitTapped), Palette::kEmber)
                    .As(forfeitButton_),
                MenuLine("Exit", "Exit", &GameMenuScene::ExitButtonTapped).Visible(canExit))
      .Gap(kMenuGap);
}

void GameMenuScene::OnStart() {
  const bool playsForChips = GameAccessLayer::GetCurrentGame() == GameType::Online;
  // In a game for chips the way to the main menu is withheld even if the owner listens for it.
  // Forfeit depends on its listener alone.
  homeMenuButton_->SetActive(!ReturnToMain.empty() && !playsForChips);
  forfeitButton_->SetActive(!ForfeitSelected.empty());
  // Reads the state set on the line before, so the order counts: the emblem appears only when
  // Forfeit does not.
  emblem_->SetActive(!forfeitButton_->IsActive());
  Tween::FadeTo(*backdrop_, 1, kSlideSeconds);
}

// Returns true for Escape alone, which starts the same closing as the Close button.
bool GameMenuScene::OnKey(Key key) {
  if (key != Key::Escape) return false;
  GameMenuDone();
  return true;
}

void GameMenuScene::LoadGameConfiguration(const GameConfiguration& config) {
  const Presentation variant = PresentationOf(config.Variant());
  // Online and friendly matches both read "Online", and other games name their difficulty.
  const std::string rivals =
      config.IsOnlineOrFriendly() ? "Online" : PresentationOf(config.Difficulty()).name;
  // Removes the logo that Entries put there, or the heading from an earlier call.
  heading_->DestroyChildren();
  heading_->Add(Picture(variant.picture).Height(116));
  heading_->Add(Column(Text(variant.name, Type::kTitle.Sized(54)), Text(rivals, Type::kNote))
                    .Gap(-4)
                    .Aligned(Align::Start));
}

void GameMenuScene::StatisticsTapped() { GiveWayTo(StatisticsDialog::Open(GetNode()).DialogDone); }

void GameMenuScene::InstructionsTapped() {
  GiveWayTo(InstructionsDialog::Open(GetNode()).DialogDone);
}

// The dialog was opened on this menu's node, so the node has to outlive it. The drawer and the
// backdrop therefore only fade, and the menu is removed when the dialog reports that it is done.
void GameMenuScene::GiveWayTo(sigc::signal<void()>& dialogDone) {
  dialogDone.connect(On(&GameMenuScene::DismissAnimationDone));
  Tween::FadeTo(drawer_->GetNode(), 0, kSlideSeconds);
  Tween::FadeTo(*backdrop_, 0, kSlideSeconds);
}

void GameMenuScene::ThemeButtonTapped() {
  // The menu stays in place behind the store and slides out once the store closes.
  StoreManager::Open(GetNode(), StorePageType::Coins)
      .AlertDone.connect(On(&GameMenuScene::GameMenuDone));
}

void GameMenuScene::ForfeitTapped() {
  // Raised before the closing starts, so the owner's handlers run while the menu is still there.
  ForfeitSelected();
  GameMenuDone();
}

void GameMenuScene::ContactUsTapped() { ReviewManager::LaunchContactPage(); }

void GameMenuScene::ExitButtonTapped() {
  UIManager::TransitionToScene(Scenes::kQuitting, false, false);
}

void GameMenuScene::GameMenuDone() {
  // The exchange returns the earlier value, so the first call goes on and later ones stop here. A
  // second tap on the backdrop during the slide does not start it again.
  if (std::exchange(leaving_, true)) return;
  drawer_->GetNode().SetInteractive(false);
  drawer_->TriggerBumpOut();
  Tween::FadeTo(*backdrop_, 0, kSlideSeconds);
}

void GameMenuScene::DismissAnimationDone() {
  GetNode().Destroy();
  DialogDone();
}

}  // namespace tarnwick
