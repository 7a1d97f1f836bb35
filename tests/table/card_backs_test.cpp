/*
 * Chooses a theme, opens a table and checks that the dialogs and the rules draw their face-down
 * cards with that theme's back. A helper collects the matching sprite paths under a node. One test
 * then goes from dialog to dialog by taps, so each check depends on the earlier dialog having been
 * closed.
 */
#include <string>
#include <vector>

#include "frontend/menu/instructions_dialog.h"
#include "frontend/prompts/prompts.h"
#include "services/storage/settings_access_layer.h"
#include "table/dialogs/table_alerts.h"
#include "table/table_test.h"

namespace tarnwick {
namespace {

using CardBacks = TableTest;

// Every card that lies face down there.
std::vector<std::string> CardBacksIn(const Node& node) {
  std::vector<std::string> backs;
  for (const Image* image : node.GetAll<Image>()) {
    const Sprite& sprite = image->GetSprite();
    // The plain back counts too, so a dialog that ignored the theme would yield Cards/Back and
    // fail the match on Themes/Blossom/CardBack.
    if (sprite && (sprite->path.ends_with("CardBack") || sprite->path == "Cards/Back")) {
      backs.push_back(sprite->path);
    }
  }
  return backs;
}

TEST_F(CardBacks, WearTheThemeInUseInTheDialogsAndTheRules) {
  SettingsAccessLayer::UpdateTheme("Blossom");
  const auto blossom = testing::Each(testing::StrEq("Themes/Blossom/CardBack"));
  Open(Arrangement{.variant = GameVariant::Switch});
  game_.Tap("Refresh left");
  EXPECT_THAT(CardBacksIn(game_.FindLive<RefreshMoveAlert>()->GetNode()),
              testing::AllOf(testing::SizeIs(3), blossom));
  game_.Tap("Close");
  game_.Tap("Menu");
  game_.Tap("Forfeit");
  EXPECT_THAT(CardBacksIn(game_.FindLive<ForfeitAlertDialog>()->GetNode()),
              testing::AllOf(testing::SizeIs(2), blossom));
  game_.Tap("Play on");
  game_.Tap("Menu");
  game_.Tap("How to play");
  game_.WaitFor("Your turn");
  // Each accepts an empty list, so the count on the next line is what requires a back to be drawn.
  EXPECT_THAT(CardBacksIn(game_.Scene()), blossom);
  EXPECT_THAT(CardBacksIn(game_.FindLive<InstructionsDialog>()->GetNode()), testing::SizeIs(1));

  const Node& prompt = GameInProgressAlert::Open(game_.Scene()).GetNode();
  game_.Frame();
  EXPECT_THAT(CardBacksIn(prompt), testing::AllOf(testing::SizeIs(1), blossom));
}

}  // namespace
}  // namespace tarnwick
