/*
 * Opens a full-screen dialog with a variant selector at the left and the strip of statistics cards
 * at the right. A change in the selector goes to the strip through GameModeSelected, and an update
 * of the player's experience sends the current variant there again, so that the numbers are
 * reread.
 */
#include "frontend/stats/statistics_dialog.h"

#include "economy/badge/player_info_node.h"
#include "economy/themes/theme_elements.h"
#include "frontend/profile/player_profile_alert.h"
#include "frontend/profile/player_profile_button.h"
#include "services/storage/statistics_access_layer.h"
#include "widgets/screen_parts.h"

namespace tarnwick {
namespace {

constexpr float kMargin = 44;
// The strip starts here and the selector is pinned at half of it, 490 / 2 = 245, so both follow
// one number.
constexpr float kStripLeft = 490;

}  // namespace

StatisticsDialog& StatisticsDialog::Open(Node& opener) {
  auto& dialog = Dialog::Create<StatisticsDialog>(opener, {.fullScreen = true});
  // Screen binds the handles of the selector and the strip, which the lines below rely on.
  dialog.Fill(dialog.Screen());
  dialog.AddCloseButton(dialog.On(&StatisticsDialog::DismissSelected));
  // MoveToIndex raises GameTypeChanged itself. It runs before the connection is made, and the
  // strip reads the same configuration in its own OnStart.
  dialog.gameTypeSelector_->MoveToIndex(GameConfiguration(GameType::Single).Variant());
  dialog.gameTypeSelector_->GameTypeChanged.connect(dialog.On(&StatisticsDialog::GameModeSelected));
  StatisticsAccessLayer::PlayerExperienceUpdated().connect(dialog.On(&StatisticsDialog::Refresh));
  return dialog;
}

View StatisticsDialog::Screen() {
  View selector = Group(StatisticsGameTypeSelector::Create().As(gameTypeSelector_),
                        Text("Tap for the next variant", Type::kNote).At(0, -310));
  // The well runs off the screen, where the edge of the next card shows that there are more.
  View strip = Group(Panel(Surface::kWell).Fill({.right = -kMargin}),
                     StatisticsCardView::Create().As(cardView_))
                   .Fill({.left = kStripLeft});
  return Group(BlurredBackdrop(), ScreenTitle("Statistics"),
               Group(std::move(selector).Pin(Anchor::kLeft, kStripLeft / 2), std::move(strip))
                   .FillWidth()
                   .Height(750),
               PlayerInfoNode::Pill().Scale(0.72f).Pin(Anchor::kTopLeft, 160, -32),
               PlayerProfileButton::Create("Account", On(&StatisticsDialog::FacebookConnectTapped))
                   .Size(460, 92)
                   .Pin(Anchor::kBottomRight, -kMargin, 44))
      .Fill()
      .Clipped();
}

void StatisticsDialog::FacebookConnectTapped() {
  PlayerProfileAlert::OpenFrom(GetNode(), "Profile");
}

}  // namespace tarnwick
