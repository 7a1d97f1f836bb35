#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/currency/currency_manager.h"
#include "economy/store/store_confirmation_alert.h"
#include "economy/store/store_manager.h"
#include "support/game/stage.h"

namespace tarnwick {
namespace {

using Page = StorePageType;
using testing::ElementsAre;

class Store : public testing::Test {
 protected:
  void Open(Page page) { store = StoreManager::Open(SetStage(*game), page); }
  void OpenUnlock(UnlockType unlock) { store = StoreManager::OpenUnlock(SetStage(*game), unlock); }

  // Twice within one frame, and once more in the next.
  void TapHastily(std::string_view what) {
    game->RunUntil([&] { return game->HasSeen(what); });
    const Vec2 point = CentreOf(game->WaitFor(what));
    game->Send(PointerInput::Phase::Down, point);
    game->Send(PointerInput::Phase::Up, point);
    game->TapAt(point);
    game->TapAt(point);
  }

  void ContinueAndExpectTheStoreToClose() {
    game->Tap("Continue");
    game->RunUntil([&] { return !store; }, 2);
  }

  std::vector<std::string> Tabs() {
    game->Run(0.5f);
    std::vector<std::string> tabs;
    for (const std::string tab : {"Coins", "Chips", "Themes", "Jokers", "Unlock", "Games"}) {
      if (game->Sees(tab + " tab"))
        tabs.push_back(game->CanTap(tab + " tab") ? tab : '[' + tab + ']');
    }
    if (game->Sees("Back")) tabs.emplace_back("Back");
    return tabs;
  }

  std::unique_ptr<Game> game = std::make_unique<Game>();
  Handle<StoreManager> store;
};

TEST_F(Store, TheTabsAndBackFollowThePageAtWhichItWasOpened) {
  Open(Page::Chips);
  EXPECT_THAT(Tabs(), ElementsAre("Coins", "[Chips]", "Themes"));
  CurrencyManager::SetJokerUnlocked(true);
  game->Tap("Coins tab");
  EXPECT_THAT(Tabs(), ElementsAre("[Coins]", "Chips", "Themes", "Jokers", "Back"));
  game->Tap("Jokers tab");
  EXPECT_THAT(Tabs(), ElementsAre("Coins", "Chips", "Themes", "[Jokers]"));

  Open(Page::Themes);
  EXPECT_THAT(Tabs(), ElementsAre("[Games]"));
  game->Tap("CoinBalance");
  EXPECT_THAT(Tabs(), ElementsAre("[Coins]", "Chips", "Themes", "Back"));
  game->Press(Key::Escape);
  EXPECT_THAT(Tabs(), ElementsAre("[Games]"));
}

TEST_F(Store, AnUnlockIsConfirmedUnderTheNameOfItsKind) {
  for (const auto& [unlock, name] : {std::pair(UnlockType::NoElimination, "No Elimination"),
                                     {UnlockType::CutThroat, "Cut Throat"},
                                     {UnlockType::Banking, "Banking"},
                                     {UnlockType::Switch, "Switch"},
                                     {UnlockType::Expert, "Expert"}}) {
    StoreConfirmationAlert::Open(SetStage(*game)).LoadUnlock(unlock);
    game->Run(0.5f);
    EXPECT_TRUE(game->Sees(name)) << name;
  }
}

TEST_F(Store, AnUnlockThatIsTooDearLeadsToTheCoinsAndBackAndIsKeptAcrossARestart) {
  CurrencyManager::SetCurrency(0);
  OpenUnlock(UnlockType::Banking);
  EXPECT_THAT(Tabs(), ElementsAre("Coins", "[Unlock]"));
  game->Tap("Unlock now");
  EXPECT_THAT(Tabs(), ElementsAre("[Coins]", "Back"));
  TapHastily("Sack of Coins");
  game->WaitFor("Coins Purchased: 160");
  game->Tap("Continue");
  game->WaitFor("Unlock now");
  TapHastily("Unlock now");
  ContinueAndExpectTheStoreToClose();

  Restart(game);
  EXPECT_TRUE(CurrencyManager::IsPurchaseUnlocked(UnlockType::Banking));
  EXPECT_EQ(CurrencyManager::CurrentBalance(),
            160 - CurrencyManager::CostForPurchase(UnlockType::Banking));
}

TEST_F(Store, OneJokerPackIsBoughtHoweverHastyTheTaps) {
  CurrencyManager::SetCurrency(3 * CurrencyManager::CostForPurchase(UnlockType::JokerPack3));
  Open(Page::Jokers);
  TapHastily("Box of Jokers");
  ContinueAndExpectTheStoreToClose();
  EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 20);
  EXPECT_EQ(CurrencyManager::CurrentBalance(),
            2 * CurrencyManager::CostForPurchase(UnlockType::JokerPack3));
}

TEST_F(Store, AJokerPackWithoutAPriceIsNotGivenAway) {
  game->GetDevice().resources->replacedTexts["Data/Purchases"] = "[]";
  Restart(game);
  Open(Page::Jokers);
  game->Tap("Box of Jokers");
  EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 0);
}

TEST_F(Store, AThemeIsPaidForOnceInItsOwnCurrencyAndAFreeOneIsSimplyChosen) {
  Open(Page::Themes);
  game->Tap("Card Room");
  EXPECT_EQ(SettingsAccessLayer::GetTheme(), "CardRoom");
  EXPECT_FALSE(game->CanTap("Card Room"));
  game->Tap("High Roller");
  game->Tap("Buy");
  EXPECT_EQ(store->CurrentPage(), Page::Chips);

  game->Tap("Case of Chips");
  game->Tap("Continue");
  game->Tap("High Roller");
  TapHastily("Buy");
  ContinueAndExpectTheStoreToClose();
  EXPECT_EQ(SettingsAccessLayer::GetTheme(), "HighRoller");
  EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 10'000 - 5'000);
}

TEST_F(Store, FreeChipsComeOnlyFromAVideoThatWasWatched) {
  Open(Page::Chips);
  game->Outside().ads.FailNext(ScriptedAds::kShowRewarded);
  game->Tap("Free Chips");
  game->Run(10);
  EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 0);
  game->Tap("Free Chips");
  ContinueAndExpectTheStoreToClose();
  EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 50);

  game = nullptr;
  game = std::make_unique<Game>(
      Game::Setup{.beforeStart = [](Game& g) { g.Outside().ads.SetOffline(true); }});
  Open(Page::Chips);
  game->Tap("Free Chips");
  game->WaitFor("No video yet");
}

TEST_F(Store, AnOfferRunsFromItsPageAndIsGrantedOnceAndOnlyInTime) {
  AwaitSpecialOffer(*game);
  Open(Page::Special);
  TapHastily("Take it");
  ContinueAndExpectTheStoreToClose();
  EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 5);
  EXPECT_TRUE(CurrencyManager::IsPurchaseUnlocked(UnlockType::Expert));

  AwaitSpecialOffer(*game);
  CurrencyManager::StartSpecialOfferCountDown();
  Open(Page::Coins);
  game->Run(1);
  const Vec2 offer = CentreOf(game->WaitFor("Special offer"));
  game->TapAt(offer);
  game->SkipTime(std::chrono::days(3));
  game->WaitUntilGone("Special offer", 1);
  EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 5);
  EXPECT_TRUE(game->CanTap("Sack of Coins"));
}

TEST_F(Store, AProductThatIsNotInTheCatalogueShowsAnErrorAndLeavesThePageUsable) {
  game->GetDevice().resources->replacedTexts["Data/Store"] = "[]";
  Restart(game);
  Open(Page::Chips);
  game->Tap("Get");
  game->WaitFor("Error: InvalidIdentifier");
  game->Tap("OK");
  EXPECT_TRUE(game->CanTap("Get"));
}

}  // namespace
}  // namespace tarnwick
