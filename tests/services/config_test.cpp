/*
 * Checks the services that steer the game from outside or speak to the player about it: remote
 * settings, analytics, prompts, the name filter and the import of old statistics. The fixtures
 * build on ServicesTest, whose device, outside services and log the tests script beforehand and
 * read afterwards. A further Launch or Start begins a new run on the same device: what was stored
 * is still there, while the record of the outside services begins empty. Many tests rest on that
 * difference.
 */
#include <gmock/gmock.h>

#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/build/build_settings.h"
#include "services/config/censor_manager.h"
#include "services/config/configuration_manager.h"
#include "services/config/convergence_manager.h"
#include "services/config/gaming_services_manager.h"
#include "services/config/review_manager.h"
#include "services/services_game.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class RemoteConfiguration : public ServicesTest {
 protected:
  // The values go in between Launch and Settle, because the fetch happens while the game settles.
  void StartWith(decltype(RemoteConfig::values) values) {
    Launch();
    Outside().cloud.config.values = std::move(values);
    Settle();
  }
};

TEST_F(RemoteConfiguration, IsFetchedAfterTheSignInAndStandsUntilTheNextFetch) {
  StartWith({{"MinimumVersion", 7}, {"PromoFeature", "kites"}, {"PromoLaunchEnabled", true}});
  EXPECT_THAT(Outside().cloud.Requests(),
              ElementsAre("Initialize", "SignInAnonymously", "FetchConfig"));
  EXPECT_EQ(Outside().cloud.environment, "production");

  // Whichever request fails, the values of the earlier run stay in force. Initialized tells the
  // two apart: it needs the sign-in but not the fetch.
  for (const std::string request : {"SignInAnonymously", "FetchConfig"}) {
    Launch();
    Outside().cloud.FailNext(request);
    Settle();
    EXPECT_EQ(GamingServicesManager::Initialized(), request == "FetchConfig");
    EXPECT_EQ(AnalyticsManager::MinimumVersion(), 7);
    EXPECT_EQ(ConfigurationManager::CachedSettings().promoFeature, "kites");
    EXPECT_TRUE(ConfigurationManager::CachedSettings().promoLaunchEnabled);
  }

  std::vector<std::string> features;
  Launch();
  // Connected before the game settles, or the signal would be missed. The one empty entry expected
  // below also shows that it is sent once.
  ConfigurationManager::ValuesLoaded().connect(
      [&](const RemoteSettings& settings) { features.push_back(settings.promoFeature); });
  Settle();
  // This fetch succeeds and brings no values, so the old ones are cleared, in the store too. Only
  // a failed fetch leaves them standing.
  EXPECT_THAT(features, ElementsAre(""));
  EXPECT_EQ(AnalyticsManager::MinimumVersion(), 0);
  EXPECT_FALSE(Stored().HasKey("ConfigManager.PromoFeature"));
}

TEST_F(RemoteConfiguration, BarsTheListedVersionsFromOnlinePlay) {
  // The build is 40005070. A minimum equal to it lets it play and one higher does not; text that
  // is no number bars nobody. In the lists an empty entry is passed over and a range includes its
  // first version. The last list misses on both sides, by 40005069 and 40005071, and its range
  // without a readable end is ignored.
  for (const auto& [list, barred] : {std::pair(R"({"minimum":"40005071"})", true),
                                     {R"({"minimum":"40005070"})", false},
                                     {R"({"minimum":"soon"})", false},
                                     {R"({"invalid":"1,,40005070"})", true},
                                     {R"({"invalid":"40005070-40005099"})", true},
                                     {R"({"invalid":"1-40005069,40005071,40005000-x"})", false}}) {
    StartWith({{"OnlineInvalidVersions", list}});
    EXPECT_EQ(AnalyticsManager::InvalidVersion(), barred) << list;
  }
}

TEST_F(RemoteConfiguration, ABadValueIsLoggedAndSpoilsNoOther) {
  // Broken JSON, a number where text belongs, and brackets nested 9999 deep.
  for (const std::string& list :
       {std::string("{"), std::string(R"({"minimum":1})"), std::string(9999, '[')}) {
    // The first run sets the flag through a minimum far above the build, so that the second has
    // something to keep.
    StartWith({{"OnlineInvalidVersions", R"({"minimum":"99999999"})"}});
    // Two to the power of 40 does not fit into 32 bits, and "yes" is not a boolean. PromoFeature
    // comes last in the list and is still read.
    StartWith({{"OnlineInvalidVersions", list},
               {"MinimumVersion", std::int64_t{1} << 40},
               {"PromoLaunchEnabled", "yes"},
               {"PromoFeature", "kites"}});
    EXPECT_TRUE(AnalyticsManager::InvalidVersion()) << "the flag keeps its value";
    EXPECT_TRUE(Logged("Could not read OnlineInvalidVersions"));
    EXPECT_TRUE(Logged("MinimumVersion is out of range"));
    EXPECT_EQ(ConfigurationManager::CachedSettings().promoFeature, "kites");
  }
}

using Analytics = ServicesTest;

// Start makes the first call, which only notes the date. The second begins collection and the
// third does not begin it again. After the next Start the counter has begun anew, so its 1 means
// that a known device collects from the first call.
TEST_F(Analytics, CollectionWaitsForTheSecondCallOnANewDevice) {
  Start();
  EXPECT_EQ(Outside().cloud.collectionStarts, 0);
  EXPECT_TRUE(StorageManager::LocalMoment("AnalyticsManager.FirstLaunchDate"));
  AnalyticsManager::InitializeAnalytics();
  AnalyticsManager::InitializeAnalytics();
  EXPECT_EQ(Outside().cloud.collectionStarts, 1);
  Start();
  EXPECT_EQ(Outside().cloud.collectionStarts, 1);
}

TEST_F(Analytics, TheFlavourDecidesOnAttributionAndTheFirstEvent) {
  using enum PlatformType;
  for (const auto& [flavour, appId, event] :
       {std::tuple(Google, "example.tarnwick.game", "GooglePlayUser"),
        {Amazon, "example.tarnwick.game-Amazon", "AmazonUser"},
        {Samsung, "", "SamsungUser"},
        {iOS, "0000000031", ""},
        {Windows, "", ""}}) {
    // Has to be set before Start, where the first event is logged and the attribution id is
    // chosen.
    platform = flavour;
    Start();
    const auto& events = Outside().cloud.events;
    // An empty name in the table stands for no event at all.
    EXPECT_EQ(events.empty() ? "" : events[0].name, event);
    EXPECT_EQ(Outside().attribution.appId, appId);
    AnalyticsManager::LogPurchase({"iap.special.small", "Offer", "1.99"}, {}, {});
    // The purchase is passed on for attribution just where that service was started.
    EXPECT_EQ(Outside().attribution.events.size(), Outside().attribution.started ? 1U : 0U);
  }
}

// Four purchases give three Purchase events, as the special offer is logged under a name of its
// own. The third slot still holds "c" after the fourth, which is kept as the previous purchase
// only.
TEST_F(Analytics, RemembersTheFirstThreeProductsAndTheLast) {
  Start();
  for (const char* id : {"a", "b", "c", "iap.special.large"})
    AnalyticsManager::LogPurchase({id, "Name"}, {}, {});
  EXPECT_EQ(Outside().cloud.EventCount("Purchase"), 3);
  EXPECT_EQ(Outside().cloud.events.back(), (AnalyticsEvent{"Special_Offer", {{"name", "Name"}}}));
  EXPECT_EQ(StorageManager::LocalValue("AnalyticsManager.Purchase.3").Text(), "c");
  EXPECT_EQ(StorageManager::LocalValue("AnalyticsManager.PreviousPurchase").Text(),
            "iap.special.large");
  // Spending credits clears the previous purchase.
  AnalyticsManager::LogSpentCredits("Expert", 30);
  EXPECT_EQ(StorageManager::LocalValue("AnalyticsManager.PreviousPurchase").Text(), "");
}

TEST_F(Analytics, SomeEventsDependOnWhatHappened) {
  Start();
  // Six calls and six events, but not one for one: the joker call with two false flags logs
  // nothing, and the theme that was both selected and bought logs two. An empty ad provider
  // becomes "None". Comparing the whole list also rules out stray events.
  AnalyticsManager::LogJokerEvents(false, false);
  AnalyticsManager::LogSpecialOfferPresented("large.small");
  AnalyticsManager::LogThemeStoreEvent(true, true, "Fall");
  AnalyticsManager::LogThemeStoreEvent(false, false, "Fall");
  AnalyticsManager::LogContentUnlocked(UnlockType::Expert);
  AnalyticsManager::LogInterstitialEvent("", false);
  const std::vector<AnalyticsEvent> expected{
      {"Special_Offer_Presented", {{"offer", "Small"}}},
      {"Theme_Selected", {{"theme", "Fall"}}},
      {"Store_Themes", {{"theme", "Fall"}, {"result", "Purchased"}}},
      {"Store_Themes", {{"theme", "Fall"}, {"result", "Dismissed"}}},
      {"Unlocked_Content", {{"type", "Difficulty"}, {"unlock", "Expert"}}},
      {"Ads_Interstitial", {{"adProvider", "None"}, {"status", "Skipped"}}}};
  EXPECT_EQ(Outside().cloud.events, expected);
}

class Prompts : public ServicesTest {
 protected:
  void SetUp() override { Start(); }

  // One letter for each time that it is asked: x when the prompt is due.
  static std::string Pattern(bool (*check)(), std::size_t times) {
    std::string pattern;
    while (pattern.size() < times) pattern += check() ? 'x' : '.';
    return pattern;
  }
};

TEST_F(Prompts, TheRatingIsAskedForUntilItIsAnswered) {
  // Due at the third visit and at every one after it until something is done about it.
  EXPECT_EQ(Pattern(ReviewManager::CheckForReview, 4), "..xx");
  // A reset puts the question off: four quiet visits, then it is due at the fifth.
  ReviewManager::ResetReviewCheck();
  EXPECT_EQ(Pattern(ReviewManager::CheckForReview, 5), "....x");
  ReviewManager::LaunchReviewLink();
  EXPECT_EQ(Pattern(ReviewManager::CheckForReview, 7), ".......");
  EXPECT_THAT(game->GetHost().openedLinks, ElementsAre(BuildSettings::Get().storePage));
  // An answer holds for the version that it was given for. With another version stored, the count
  // to five starts over.
  StorageManager::SetLocalValue(ReviewManager::LatestReviewVersion, "an earlier one");
  EXPECT_EQ(Pattern(ReviewManager::CheckForReview, 5), "....x");
}

TEST_F(Prompts, AnOutdatedBuildIsToldAtEveryFifthVisit) {
  // A build equal to the minimum is not outdated. With the minimum one higher, the prompt comes at
  // the first visit, the sixth and the eleventh.
  AnalyticsManager::SetMinimumVersion(CurrentBundleVersion::versionCode);
  EXPECT_EQ(Pattern(ReviewManager::CheckForUpgradePrompt, 2), "..");
  AnalyticsManager::SetMinimumVersion(CurrentBundleVersion::versionCode + 1);
  EXPECT_EQ(Pattern(ReviewManager::CheckForUpgradePrompt, 11), "x....x....x");
}

TEST_F(Prompts, NewsAreShownOnceAndOnlyAfterAnUpdate) {
  GameAccessLayer::SetFirstSession(true);
  EXPECT_FALSE(ReviewManager::CheckForNewFeatures());
  // The same version started again has no news. An older version in the store makes them due, and
  // showing them once settles it.
  Start();
  EXPECT_FALSE(ReviewManager::CheckForNewFeatures());
  StorageManager::SetLocalValue(ReviewManager::NewFeaturesVersion, "1400");
  EXPECT_EQ(Pattern(ReviewManager::CheckForNewFeatures, 2), "x.");
}

TEST_F(Prompts, TheSupportLinksValuesArePercentEncoded) {
  // An unencoded & or = would split the id into further parameters. The é becomes its two UTF-8
  // bytes, C3 and A9, and a space becomes %20 rather than a plus.
  AddAccount("mary@tarnwick.example").playerId = "a&b=$(é)";
  LogIn("mary@tarnwick.example");
  ReviewManager::LaunchContactPage();
  EXPECT_THAT(game->GetHost().openedLinks,
              ElementsAre("https://tarnwick.example/support?playfabId=a%26b%3D%24%28%C3%A9%29"
                          "&version=4.0.5%20%2840005070%29"));
}

class Censor : public ServicesTest {
 protected:
  // Word lists that a test replaces have to be on the device before this call. The component
  // belongs to the scene of the game started here.
  const CensorManager& Load() {
    Start();
    return game->Scene().AddComponent<CensorManager>();
  }
};

TEST_F(Censor, SeesThroughCaseDigitsAndReversal) {
  // The lines end in three different ways and some are empty; an empty entry must not match
  // everything.
  device.resources->replacedTexts["Dictionaries/profanity-blacklist"] = "bad\r\n\r\nvile\rübel\n";
  device.resources->replacedTexts["Dictionaries/profanity-whitelist"] = "\nbadminton\nSinbad\n";
  const CensorManager& censor = Load();
  // In "b4d" the 4 reads as an a, in "vi1e" the 1 as an l. In "b1a2d" the digits are padding: they
  // are dropped, and five characters become three stars. "LEBÜ" is übel backwards in capitals,
  // with a star for each letter, not each byte. An allowed word shields itself but not the "bad"
  // beside it, and digits stay where nothing is censored.
  for (const auto& [name, censored] : {std::pair("Bad", "***"),
                                       {"b4d", "***"},
                                       {"b1a2d", "***"},
                                       {"dab", "***"},
                                       {"vi1e", "****"},
                                       {"é LEBÜ", "é ****"},
                                       {"badminton", "badminton"},
                                       {"badminton bad", "badminton ***"},
                                       {"Sinbad badminton", "Sinbad badminton"},
                                       {"Zoë 2026", "Zoë 2026"},
                                       {"", ""}}) {
    EXPECT_EQ(censor.CensorText(name), censored);
  }
  // Each "b1a2d" loses two characters when it is replaced, so the places of the allowed words
  // behind it move.
  EXPECT_FALSE(censor.VerifyText("b1a2d3 b1a2d badminton badminton Sinbad"))
      << "it shrinks on the way";
}

TEST_F(Censor, TheShippedListsLetOrdinaryNamesPass) {
  const CensorManager& censor = Load();
  // Many of these have a blocked word somewhere inside them, and must pass all the same.
  for (const char* name : {"Vanessa", "Cassandra", "Lana", "Dickens", "Nazir", "Titus", "Hancock",
                           "Scunthorpe", "Yamashita", "Guest13579", "Peacock Cocktail Hitchcock"}) {
    EXPECT_TRUE(censor.VerifyText(name)) << name;
  }
  // A digit in place of a letter, a word backwards, and an allowed word that must not excuse its
  // neighbour.
  for (const char* name : {"Sh1t", "kcuf", "Peacock wanker"})
    EXPECT_FALSE(censor.VerifyText(name)) << name;
}

TEST_F(Censor, AMissingListIsReportedByNameAndBlocksNothing) {
  // An empty optional stands for a resource that is not there.
  device.resources->replacedTexts["Dictionaries/profanity-blacklist"] = std::nullopt;
  EXPECT_TRUE(Load().VerifyText("shit"));
  EXPECT_TRUE(Logged("The word list Dictionaries/profanity-blacklist is missing"));
}

using LegacyImport = ServicesTest;

TEST_F(LegacyImport, AddsTheCountsAndWelcomesAPlayerBackOnce) {
  Start();
  // A count of games alone is taken over but earns no welcome.
  ConvergenceManager::OnStatisticsLoaded(R"({"Played":"9"})");
  EXPECT_EQ(PlayerManager::GetExperience(), 0);
  // The same answer arrives twice. The counts add up, 2 and 2 making 4 victories, while experience
  // and coins stay at one welcome to level 2.
  for (int round = 0; round < 2; ++round) {
    ConvergenceManager::OnStatisticsLoaded(R"({"ThreeHardVictory":"2","MediumGameCount":"5"})");
  }
  EXPECT_EQ(StatisticsAccessLayer::GetStatistic("Regular.GameCount.Easy"), 9);
  EXPECT_EQ(StatisticsAccessLayer::GetStatistic("CutThroat.Victory.Hard"), 4);
  EXPECT_EQ(PlayerManager::GetExperience(), PlayerManager::ExperienceForLevel(2));
  EXPECT_TRUE(Purse().IsPurchaseUnlocked(UnlockType::CutThroat));
  EXPECT_EQ(PlainWallet::Coins(), PlayerManager::GetCoinsForLevel(2));
}

TEST_F(LegacyImport, StopsAtTheFirstValueThatItCannotRead) {
  Start();
  // Members are taken in their order: the 5 is stored, "many" ends the import, and the victory
  // after it is not reached. An import cut short brings no experience either.
  ConvergenceManager::OnStatisticsLoaded(R"({"GameCount":"5","Loss":"many","Victory":"1"})");
  // The sound setting comes before the trouble and is applied, its capitals notwithstanding. Each
  // of the two imports stops once, which gives the two lines in the log.
  ConvergenceManager::OnGameOptionsLoaded(R"({"Sounds":"FALSE","Other":1,"GameSpeed":"quick"})");
  EXPECT_EQ(StatisticsAccessLayer::GetStatistic("Regular.GameCount.Easy"), 5);
  EXPECT_EQ(StatisticsAccessLayer::GetStatistic("Regular.Victory.Easy"), 0);
  EXPECT_EQ(PlayerManager::GetExperience(), 0);
  EXPECT_FALSE(SettingsAccessLayer::GetPlaySounds());
  EXPECT_EQ(game->GetLog().Count("the import stopped"), 2);
}

}  // namespace
}  // namespace tarnwick
