/*
 * Tests which games are picked for promotion and how they are shown. The picking tests set names
 * and exclusions through PromoManager's static functions, then draw many times and compare the
 * shares. The display tests put a card or an alert into a scene and look at the links the host was
 * asked to open. Names and exclusions are set before the draw, card or alert they are meant to
 * affect.
 */
#include <map>

#include <gmock/gmock.h>

#include "economy/ads/advertising_manager.h"
#include "economy/economy_game.h"
#include "economy/promo/promo_ad_alert.h"
#include "economy/promo/promo_anchor.h"
#include "economy/promo/promo_menu_card.h"
#include "economy/store/purchase_manager.h"
#include "services/scenes/ui_manager.h"

namespace tarnwick {
namespace {

using testing::_;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Promotions : public EconomyTest {
 protected:
  static std::map<std::string, double> Shares() {
    constexpr int kDraws = 1500;
    std::map<std::string, double> shares;
    for (int draw = 0; draw < kDraws; ++draw) {
      const PromoAppInfo* app = PromoManager::GetRandomPromoApp();
      // A draw that finds no app counts under the empty name, so the shares still add up to about
      // 1.
      shares[app ? app->name : ""] += 1.0 / kDraws;
    }
    return shares;
  }

  static void LeaveOnly(const std::string& name) {
    std::string others = R"(["Pollwink", "Quillfen", "Skerrylight", "Mossmarble"])";
    // Erasing the first letter turns "Quillfen" into "uillfen", which matches no game, so Quillfen
    // stays available while the other three are excluded. The name must be one of the four, as
    // erase() throws when find() returns npos.
    if (!name.empty()) others.erase(others.find(name), 1);
    PromoManager::UpdateExclusionList(others);
  }

  // From a menu to a table, with an interstitial due and no provider to show one.
  void LeaveMenu() {
    ShowScene([](Node& scene) {
      scene.AddComponent<UIManager>();
      scene.Add(View("Menu").Fill().With<PromoAnchor>());
    });
    GetEngine().AddScene("Table", [](Node& /*scene*/) {});
    AdvertisingManager::SetSettings(R"({"appLovin": -1, "Vungle": -1, "Pubfinity": -1})");
    UIManager::TransitionToScene("Table", true, true);
  }

  std::vector<std::string>& Links() const { return game->GetHost().openedLinks; }
};

TEST_F(Promotions, TheFeaturedGameIsFavouredAndAnExcludedOneNeverShown) {
  PromoManager::SetFeatureName("Quillfen");
  // The empty name does not clear the feature: Quillfen still leads the draws below.
  PromoManager::SetFeatureName("");
  PromoManager::UpdateExclusionList(R"(["Pollwink", "Mossmarble"])");
  // With 1500 draws at 0.805 the standard deviation is about 0.01, so the tolerance of 0.04 leaves
  // roughly four of them.
  EXPECT_THAT(Shares(),
              ElementsAre(Pair("Quillfen", DoubleNear(0.805, 0.04)), Pair("Skerrylight", _)));
  LeaveOnly("Mossmarble");
  EXPECT_THAT(Shares(), ElementsAre(Pair("Mossmarble", _)));
  // A list that cannot be parsed leaves nothing excluded, rather than keeping the previous list.
  PromoManager::UpdateExclusionList("[1, {");
  EXPECT_EQ(Shares().size(), 4U);
}

TEST_F(Promotions, NeitherThisGameNorOneMissingFromThisStoreIsListed) {
  platform = PlatformType::iOS;
  UseTable("Promo/Promo", R"([{"name": "Tarnwick", "links": {"ios": "a"}},
                              {"name": "Elsewhere", "links": {"google": "b"}},
                              {"name": "Here", "links": {"ios": "c"}}])");
  EXPECT_THAT(Shares(), ElementsAre(Pair("Here", _)));
}

TEST_F(Promotions, TheLaunchPromotionNeedsNoWaitAndSparesPayingPlayers) {
  PromoManager::SetLaunchFeatureName("Skerrylight");
  PromoManager::SetLaunchTitleEnabled(true);
  // All four games are excluded, yet the alert below shows Skerrylight: the exclusion list does
  // not hold back a launch promotion.
  LeaveOnly("");
  PromoAdAlert::Open(game->Scene(), true);
  game->Run(0.6f);
  EXPECT_TRUE(game->CanTap("Close"));
  EXPECT_TRUE(Logged("App Info: Skerrylight"));
  PurchaseManager::PurchaseItem("iap.coins.tiny", {});
  EXPECT_FALSE(PromoManager::HasLaunchFeature());
}

TEST_F(Promotions, NamingAnotherLaunchGameLateEndsTheLaunchPromotion) {
  PromoManager::SetLaunchFeatureName("Pollwink");
  PromoManager::SetLaunchTitleEnabled(true);
  EXPECT_TRUE(PromoManager::HasLaunchFeature());
  PromoManager::SetLaunchFeatureName("Quillfen");
  PromoManager::SetLaunchTitleEnabled(true);
  EXPECT_FALSE(PromoManager::HasLaunchFeature());
}

TEST_F(Promotions, TheAlertStandsInForAnAdAndCanBeClosedAfterThreeSeconds) {
  LeaveMenu();
  for (const char* left : {"3", "2", "1"}) {
    game->WaitFor(left);
    game->Press(Key::Escape);
    EXPECT_FALSE(game->CanTap("Close"));
  }
  game->Tap("Close");
  game->WaitForScene("Table");
  EXPECT_THAT(Links(), IsEmpty());
}

TEST_F(Promotions, TheCardAndTheAlertOpenThisStoresPage) {
  LeaveOnly("Quillfen");
  game->Scene().Add(PromoMenuCard::Create(CardSize::Small));
  game->Tap("PromoCard");
  LeaveMenu();
  game->Tap("Play now");
  game->WaitForScene("Table");
  // One link comes from the card and one from the alert, hence two equal entries.
  EXPECT_EQ(Links(), std::vector<std::string>(2, "https://dunmere.example/quillfen/windows"));
}

TEST_F(Promotions, WithNothingToPromoteTheCardIsInertAndTheAlertIsSkipped) {
  LeaveOnly("");
  game->Scene().Add(PromoMenuCard::Create(CardSize::Big));
  game->TapAt({0, 0});
  EXPECT_THAT(Links(), IsEmpty());
  LeaveMenu();
  game->WaitForScene("Table", 1);
}

}  // namespace
}  // namespace tarnwick
