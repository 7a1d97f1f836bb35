/*
 * Puts together three small dialogs that leave the consequences to whoever opened them. Each Open
 * creates the dialog, fills it and returns it, so that the opener can connect to its signals.
 * Apart from the settings, which are changed on the spot, a choice only emits a signal.
 */
#include "frontend/menu/small_dialogs.h"

#include "frontend/menu/menu_entries.h"
#include "widgets/main_menu_card.h"

namespace tarnwick {

SettingsDialog& SettingsDialog::Open(Node& opener) {
  auto& dialog = Dialog::Create<SettingsDialog>(opener, {.title = "Settings"});
  dialog.Fill(SettingsToggles::Create());
  // Closing is reported in two steps: the button calls Close, and DialogDone follows when the
  // dismissal animation is done.
  dialog.AddCloseButton(dialog.On(&SettingsDialog::DismissSelected));
  return dialog;
}

GameMenuDialog& GameMenuDialog::Open(Node& opener) {
  auto& dialog = Dialog::Create<GameMenuDialog>(opener, {.title = "Menu"});
  dialog.Fill(
      Column(MenuLine("Restart", "Refresh", dialog.On(&GameMenuDialog::RestartSelected)),
             MenuLine("Statistics", "Chart", dialog.On(&GameMenuDialog::StatisticsSelected)),
             MenuLine("How to play", "Help", dialog.On(&GameMenuDialog::InstructionsSelected)),
             MenuLine("Main menu", "Home", dialog.On(&GameMenuDialog::ReturnToMainSelected)))
          .Gap(kMenuGap));
  dialog.PanelNode().AddComponent<Blocker>();
  // This button fills the whole dialog and is moved to the first place among its siblings, behind
  // the panel. It emits the signal itself, so handlers connected after Open returns are reached
  // too.
  dialog.GetNode()
      .Add(View("button").Fill().OnTap(dialog.CloseEventHandler.make_slot()))
      .SetSiblingIndex(0);
  return dialog;
}

ConfigurationSceneScript& ConfigurationSceneScript::Open(Node& opener) {
  auto& dialog = Dialog::Create<ConfigurationSceneScript>(opener, {.title = "New game"});
  dialog.ShowDifficulty();
  return dialog;
}

void ConfigurationSceneScript::ToggleDifficulty() {
  const Difficulty current = config_.Difficulty();
  if (current == Difficulty::Expert) return;
  // Hard is caught before the addition, which closes the circle: Easy, Medium, Hard, Easy. The
  // addition relies on these three being numbered in a row.
  config_.SetDifficulty(current == Difficulty::Hard
                            ? Difficulty::Easy
                            : static_cast<Difficulty>(static_cast<int>(current) + 1));
  ShowDifficulty();
}

// Builds the card and both buttons anew from the current configuration, as no handle to an earlier
// card is kept. It serves the first display and each step alike.
void ConfigurationSceneScript::ShowDifficulty() {
  const Presentation shown = PresentationOf(config_.Difficulty());
  Fill(
      Column(WhenTapped(MainMenuCard::Create(MenuCardType::Difficulty, CardSize::Small, shown.color)
                            .Holding(CardFace(CardSize::Small, shown)),
                        On(&ConfigurationSceneScript::ToggleDifficulty)),
             Row(SecondaryButton("Cancel", On(&ConfigurationSceneScript::CancelGameTapped)),
                 PrimaryButton("Start", On(&ConfigurationSceneScript::StartGameTapped))))
          .Gap(40));
}

}  // namespace tarnwick
