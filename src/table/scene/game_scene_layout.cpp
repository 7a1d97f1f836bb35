// A table scene: the theme, the table, and the controls that lie over it.
#include <utility>

#include "economy/themes/theme_manager.h"
#include "services/scenes/ui_manager.h"
#include "table/scene/game_scene_script.h"
#include "table/view/card_factory.h"
#include "table/view/joker_button.h"
#include "widgets/buttons.h"
#include "widgets/effects.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

// Seen by a guest whose match configuration has not arrived. ShowWaitingLabel switches it on and
// fades the table out in its place.
View WaitingLabel() {
  return Row(Spinner(64), Text("Waiting for your opponent...", Type::kStrong.Sized(42)))
      .Named("Waiting")
      .Padding(Insets::Symmetric(48, 0))
      .Height(120)
      .Backed(Surface::Outlined(Surface::Pill(Palette::kNight)));
}

}  // namespace

// The controller is created before its children, because their taps are bound to it and As() fills
// its handles while the tree is put together. OnStart uses gameView_ and the joker handles without
// a check, so each must be filled here.
void GameSceneScript::BuildScene(Node& scene, TableLayout layout) {
  ThemeManager::Dress(scene, ThemePosition::Game);
  scene.AddComponent<UIManager>();
  scene.AddComponent<CardFactory>();

  View root = View("Game").Fill().With<GameSceneScript>();
  auto& game = root.First<GameSceneScript>();
  // Swap and refresh leave their side open, so one handler serves both table hands and the table
  // passes Left or Right. A hint has no side.
  const TableActions actions{.swap = game.On(&GameSceneScript::SwapButtonTapped),
                             .refresh = game.On(&GameSceneScript::RefreshButtonTapped),
                             .hint = game.On(&GameSceneScript::HintButtonTapped)};
  View joker = JokerButton::Create(game.On(&GameSceneScript::JokerButtonTapped));
  // Three children start hidden: the joker button until jokers are unlocked, the confirmation
  // until that button is tapped, and the waiting label until a guest has to wait.
  scene.Add(
      std::move(root).Holding(TableView(layout, actions).As(game.gameView_),
                              kButtonCorner.Put(std::move(joker)).Hidden().As(game.jokerButton_),
                              kButtonCorner.Moved(-160, 222)
                                  .Put(game.JokerConfirmation())
                                  .Hidden()
                                  .As(game.jokerConfirmation_),
                              IconButton("Menu", game.On(&GameSceneScript::MenuButtonClicked))
                                  .Pin(Anchor::kTopLeft, 36, -36),
                              WaitingLabel().At(0, 60).Hidden().As(game.waitingLabel_)));
}

// Built once with the scene and then only switched on and off, so it holds no state of a turn.
View GameSceneScript::JokerConfirmation() {
  // ButtonFace is given no handler, so the tap and its sound are attached here.
  View confirm = ButtonFace("Play", ButtonLook::Tinted(Palette::kPlum))
                     .Named("Confirm joker")
                     .OnTap(WithTapSound(On(&GameSceneScript::ConfirmJokerTapped)));
  View cancel =
      SecondaryButton("Cancel", On(&GameSceneScript::CancelJokerTapped)).Named("Cancel joker");
  // The button row is 190 + 16 + 190 = 396 wide.
  return Column(
             Text("Play a joker?", Type::kTitle.Sized(44)),
             Row(std::move(cancel).Size(190, kTouchSize), std::move(confirm).Size(190, kTouchSize))
                 .Gap(16))
      .Named("Joker confirmation")
      .Gap(16)
      .Padding({28, 24, 28, 36})
      .Backed(Surface::kPanel)
      .Blocking()
      .With<PopIn>();
}

}  // namespace tarnwick
