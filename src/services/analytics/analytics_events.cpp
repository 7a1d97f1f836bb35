// The catalogue of events.
#include <algorithm>
#include <exception>
#include <utility>

#include "cardgame/rules/game_board.h"
#include "platform/core/contains.h"
#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/external/cloud_services.h"
#include "services/analytics/analytics_manager.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

using std::string;

// Translates what happens in the game into named events with parameters and passes them to the
// cloud service through Send, which keeps a service error away from the game. Small helpers turn
// flags, ids and configurations into the words that are reported, so related events use the same
// vocabulary. Purchases do more than send: LogPurchase also remembers the product in local values
// and passes it on to attribution. The first three remembered ids are what the player's purchased
// total can be rebuilt from. Event names, keys and values are data that leaves the program, so
// changing a spelling splits the statistics.
constexpr std::string_view kPreviousPurchaseKey = "AnalyticsManager.PreviousPurchase";

// The parameters are moved into the event, while the name is copied and so is still there for the
// error message.
void Send(const string& name, AnalyticsEvent::Parameters parameters = {}) {
  try {
    Service<CloudServices>().RecordEvent({name, std::move(parameters)});
  } catch (const std::exception& error) {
    Log::Error("Could not record {}: {}", name, error.what());
  }
}

// The leading space is part of the value sent, both for Game_Over and for the tutorial game.
string Outcome(const GameBoard& board) { return board.LocalPlayerWon() ? " Won" : " Lost"; }
string StoreResult(bool purchased) { return purchased ? "Purchased" : "Dismissed"; }
string MatchType(bool isFriendly) { return isFriendly ? "Friend" : "Random"; }

// "small" is looked for before "large", and an id with neither counts as "Initial". So
// "offer_large" gives "Large" and "offer_first" gives "Initial".
string Offer(std::string_view productId) {
  if (Contains(productId, "small")) return "Small";
  return Contains(productId, "large") ? "Large" : "Initial";
}

// Returns a fresh map, to which LogGameOver adds the outcome before sending.
AnalyticsEvent::Parameters Describe(const GameConfiguration& configuration) {
  return {{"Variant", Enums::Name(configuration.Variant())},
          {"difficulty", Enums::Name(configuration.Difficulty())}};
}

// Shared by both kinds of advertisement, so their events carry the same two keys.
AnalyticsEvent::Parameters DescribeAd(std::string_view provider, bool played) {
  return {{"adProvider", string(provider.empty() ? "None" : provider)},
          {"status", played ? "Played" : "Skipped"}};
}

// Fills the first free slot and leaves the taken ones alone, while the previous purchase is
// replaced each time. After products A, B, C and D the slots hold A, B and C, and the previous
// purchase is D.
void RememberPurchase(const string& productId) {
  const auto& keys = AnalyticsManager::kPurchaseKeys;
  // A slot that was never written and one that holds empty text both count as free.
  const auto isFree = [](std::string_view key) {
    return StorageManager::LocalValue(key).Text().value_or("").empty();
  };
  const auto* const key = std::ranges::find_if(keys, isFree);
  // With all three slots taken the search gives the end, which must not be dereferenced.
  if (key != keys.end()) StorageManager::SetLocalValue(*key, productId);
  StorageManager::SetLocalValue(kPreviousPurchaseKey, productId);
}

}  // namespace

void AnalyticsManager::LogMainMenuVisit() { Send("SceneOpened", {{"sceneName", "MainMenu"}}); }

void AnalyticsManager::LogCreatedGame(const GameConfiguration& configuration) {
  Send("Game_Created", Describe(configuration));
}

// A tutorial game sends two events, first FTUE_CompletedTutorialGame and then Game_Over, with the
// same outcome. The two sharing flags are not reported.
void AnalyticsManager::LogGameOver(const GameBoard& board, bool /*didShare*/,
                                   bool /*sharedScore*/) {
  if (board.Configuration().Type() == GameType::Tutorial) LogFTUEGameComplete(board);
  auto parameters = Describe(board.Configuration());
  parameters["outcome"] = Outcome(board);
  Send("Game_Over", std::move(parameters));
}

void AnalyticsManager::LogLevelAchieved(int level) { Send("Level_Reached", {{"level", level}}); }

// Only the answer is sent; the trigger is not.
void AnalyticsManager::LogReviewRequest(std::string_view /*trigger*/, bool accepted) {
  Send("Review_Request", {{"result", accepted ? "Accept" : "Reject"}});
}

void AnalyticsManager::LogCompletedRegistration(std::string_view service) {
  // The view is copied into a string of its own, here and in the methods below, so the event does
  // not depend on the caller's buffer.
  Send("User_Signup", {{"service", string(service)}});
}

void AnalyticsManager::LogGoogleUser() { Send("GooglePlayUser"); }

void AnalyticsManager::LogAmazonUser() { Send("AmazonUser"); }

void AnalyticsManager::LogSamsungUser() { Send("SamsungUser"); }

void AnalyticsManager::LogFTUEReachedWelcome() { Send("FTUE_ReachedWelcome"); }

void AnalyticsManager::LogFTUEReachedMainMenu() { Send("FTUE_ReachedMainMenu"); }

void AnalyticsManager::LogFTUEStartedTutorialGame() { Send("FTUE_StartedTutorialGame"); }

void AnalyticsManager::LogFTUEFirstTurnComplete() {
  Send("FTUE_CompletedFirstTurnCompletedWelcome");
}

void AnalyticsManager::LogFTUEFirstRoundComplete() { Send("FTUE_CompletedFirstRound"); }

void AnalyticsManager::LogFTUECompletedTutorial() { Send("FTUE_CompletedTutorial"); }

// Sends the same event whether or not `success` is set.
void AnalyticsManager::LogFTUECompletedWelcome(bool /*success*/) { Send("FTUE_CompletedWelcome"); }

// LogGameOver already calls this for a tutorial game, so a second call for the same game would
// count it twice.
void AnalyticsManager::LogFTUEGameComplete(const GameBoard& board) {
  Send("FTUE_CompletedTutorialGame", {{"outcome", Outcome(board)}});
}

// The id is remembered before anything is sent, and it must be the catalogue id, because the
// purchased total is rebuilt by looking it up in the wallet. An id containing "special" makes the
// event a Special_Offer and the attributed content an "Offer". The source and the trigger are not
// sent.
void AnalyticsManager::LogPurchase(const GrantedProduct& product, std::string_view /*source*/,
                                   std::string_view /*trigger*/) {
  RememberPurchase(product.id);
  const bool isOffer = Contains(product.id, "special");
  Send(isOffer ? "Special_Offer" : "Purchase", {{"name", product.name}});
  AttributePurchase(product, isOffer);
}

// The amount is sent for a dismissed store too, so the result has to be read along with it.
void AnalyticsManager::LogStoreCoinsEvent(bool purchased, int amount) {
  Send("Store_Coins", {{"result", StoreResult(purchased)}, {"amount", amount}});
}

void AnalyticsManager::LogStorePowerUpEvent(bool purchased, int amount) {
  Send("Store_Powerups", {{"result", StoreResult(purchased)}, {"amount", amount}});
}

void AnalyticsManager::LogSpecialOfferPresented(std::string_view productId) {
  Send("Special_Offer_Presented", {{"offer", Offer(productId)}});
}

void AnalyticsManager::LogSpecialOfferPurchased(std::string_view productId, int minutesLeft) {
  Send("Special_Offer_Purchased", {{"offer", Offer(productId)}, {"minutesLeft", minutesLeft}});
}

void AnalyticsManager::LogSpecialOfferExpired(std::string_view productId) {
  Send("Special_Offer_Expired", {{"offer", Offer(productId)}});
}

void AnalyticsManager::LogSpentCredits(std::string_view sku, std::int64_t amount,
                                       std::string_view /*category*/) {
  Send("Spent_Credits", {{"sku", string(sku)}, {"spent", amount}});
  // Overwrites the previous purchase, so it is remembered only until credits are spent. The three
  // numbered slots keep their ids.
  StorageManager::SetLocalValue(kPreviousPurchaseKey, "");
}

void AnalyticsManager::LogContentUnlocked(UnlockType unlock) {
  // Expert is the one unlock reported as a difficulty; every other type is reported as a mode.
  Send("Unlocked_Content", {{"type", unlock == UnlockType::Expert ? "Difficulty" : "Mode"},
                            {"unlock", Enums::Name(unlock)}});
}

// Uses the same event as LogContentUnlocked; the type "Theme" tells the two apart.
void AnalyticsManager::LogThemeUnlocked(std::string_view themeId) {
  Send("Unlocked_Content", {{"type", "Theme"}, {"unlock", string(themeId)}});
}

// The flags are independent: both set send two events, the store first, and neither set sends
// nothing.
void AnalyticsManager::LogJokerEvents(bool used, bool storeDisplayed) {
  if (storeDisplayed) Send("Powerup_Joker_StoreDisplayed");
  if (used) Send("Powerup_Joker_Used");
}

void AnalyticsManager::LogThemeStoreEvent(bool selected, bool purchased, std::string_view theme) {
  if (selected || purchased) LogThemeSelected(theme);
  // A purchase wins over a selection: selected alone gives "Selected", purchased gives "Purchased"
  // with or without selected, and neither gives "Dismissed". In the first two cases Theme_Selected
  // has been sent as well.
  const string result = selected && !purchased ? "Selected" : StoreResult(purchased);
  Send("Store_Themes", {{"theme", string(theme)}, {"result", result}});
}

void AnalyticsManager::LogThemeSelected(std::string_view theme) {
  Send("Theme_Selected", {{"theme", string(theme)}});
}

// The four challenge events share the key challengeName, so the stages of one challenge can be
// matched when the same name is passed each time.
void AnalyticsManager::LogChallengeStarted(std::string_view challengeName) {
  Send("Challenge_Started", {{"challengeName", string(challengeName)}});
}

void AnalyticsManager::LogChallengeExpired(std::string_view challengeName) {
  Send("Challenge_Expired", {{"challengeName", string(challengeName)}});
}

void AnalyticsManager::LogChallengeCompleted(std::string_view challengeName) {
  Send("Challenge_Completed", {{"challengeName", string(challengeName)}});
}

void AnalyticsManager::LogChallengeClaimed(std::string_view challengeName) {
  Send("Challenge_Claimed", {{"challengeName", string(challengeName)}});
}

void AnalyticsManager::LogInterstitialEvent(std::string_view provider, bool played) {
  Send("Ads_Interstitial", DescribeAd(provider, played));
}

void AnalyticsManager::LogRewardedEvent(std::string_view provider, bool played) {
  Send("Ads_Rewarded", DescribeAd(provider, played));
}

void AnalyticsManager::LogReachedOnlineOptions() { Send("Online_ReachedOptions"); }

void AnalyticsManager::LogReachedOnlineLobby(int betLevel) {
  Send("Online_ReachedLobby", {{"betLevel", betLevel}});
}

// The creation carries both the match type and the variant. Cancelling and joining report only the
// type, and the start only the variant.
void AnalyticsManager::LogOnlineGameCreated(bool isFriendly, GameVariant variant) {
  Send("Online_GameCreated", {{"type", MatchType(isFriendly)}, {"Variant", Enums::Name(variant)}});
}

void AnalyticsManager::LogOnlineGameCancelled(bool isFriendly) {
  Send("Online_GameCancelled", {{"type", MatchType(isFriendly)}});
}

void AnalyticsManager::LogOnlineGameJoined(bool isFriendly) {
  Send("Online_GameJoined", {{"type", MatchType(isFriendly)}});
}

void AnalyticsManager::LogOnlineGameStarted(GameVariant variant) {
  Send("Online_GameStarted", {{"Variant", Enums::Name(variant)}});
}

void AnalyticsManager::LogOnlineGameCompleted() { Send("Online_GameCompleted"); }

void AnalyticsManager::LogOnlineConnectionLost(std::string_view outcome) {
  Send("Online_ConnectionLost", {{"outcome", string(outcome)}});
}

// The code is sent as the number it came as, without being translated.
void AnalyticsManager::LogOnlineJoinRoomFailed(std::int16_t returnCode) {
  Send("Online_JoinFailed", {{"returnCode", returnCode}});
}

}  // namespace tarnwick
