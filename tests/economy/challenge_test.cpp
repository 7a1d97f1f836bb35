/*
 * Checks the rules of challenges without their screens: what counts as progress, when a challenge
 * is completed, claimed, expired or skipped, and how bad data is met. Most tests put a small
 * catalogue in place of the real one, report hands and results straight to the board code and read
 * the progress of the active challenge. Starting again in mid-test stands for a relaunch on the
 * same device, so whatever is still there afterwards must have been saved.
 */
#include <chrono>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "cardgame/rules/game_board.h"
#include "economy/challenges/challenge_json.h"
#include "economy/challenges/challenge_kinds.h"
#include "economy/challenges/challenge_manager.h"
#include "economy/currency/currency_manager.h"
#include "economy/economy_game.h"
#include "platform/core/text.h"
#include "services/storage/data_table.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

// The type goes in unquoted, so a caller can pass a number such as 2 or a name that brings its own
// quotes. The parameters are the inside of an object and may be empty. Doubled braces are how fmt
// writes a single one.
std::string Row(std::string_view name, std::string_view type, std::string_view parameters) {
  return fmt::format(
      R"({{"name": "{}", "description": "Do it", "type": {}, "parameters": {{{}}}}})", name, type,
      parameters);
}

class Challenges : public EconomyTest {
 protected:
  void Launch(const std::string& rows) {
    // UseTable starts the game again, and a challenge still saved from before would be taken up
    // instead of one from the new rows. Both this and the unlocking therefore come first.
    Prefs().DeleteKey(ChallengeManager::kActiveChallengeKey);
    ChallengeManager::SetChallengesUnlocked(true);
    UseTable("Data/Challenges", "[" + rows + "]");
  }

  static Challenge& Active() { return *ChallengeManager::ActiveChallenge(); }

  static void ShowHand(std::string_view cards) {
    GameBoard board{GameConfiguration()};
    BoardHost::Current().MeldMade(board, CardCollection(cards));
  }

  static void WinHand(EndRoundType how) {
    GameBoard board{GameConfiguration()};
    EndRoundMove move;
    move.endType = how;
    BoardHost::Current().HandOver(board, move);
  }

  static void EndGame(int winner, bool forfeited) {
    BoardState state = GameBoard(GameConfiguration()).State();
    // The winner holds 1 token and each other player -1, and the result is recorded from a board
    // rebuilt on this state. Player 0 is the one whose wins count.
    for (PlayerInfo& player : state.players) player.tokenCount = player.id == winner ? 1 : -1;
    state.isForfeit = forfeited;
    GameBoard(state).RecordGameOverStatistics();
  }
};

TEST_F(Challenges, TheCatalogueHasEveryTypeUnderDistinctNames) {
  const auto entries = LoadRows("Data/Challenges", ParseCatalogueEntry);
  std::set<ChallengeType> types;
  std::set<std::string> names;
  for (const Challenge& entry : entries) {
    types.insert(entry.type);
    names.insert(entry.name);
  }
  EXPECT_EQ(types.size(), 6U);
  // A set drops repeats, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(names.size(), entries.size());
}

TEST_F(Challenges, EachCountsInAWordOfItsOwnDescription) {
  for (const Challenge& entry : LoadRows("Data/Challenges", ParseCatalogueEntry)) {
    std::string counted = ToLower(CountingChallenge::From(entry)->CountedThings());
    // Without its plural ending, a word such as "games" is found in "a game" as well as in
    // "games".
    if (counted.ends_with('s')) counted.pop_back();
    EXPECT_NE(ToLower(entry.description).find(counted), std::string::npos) << entry.description;
  }
}

TEST_F(Challenges, EachTypeCountsItsOwnEvents) {
  // Of four games the forfeited one does not count, which leaves 3 played and 1 won by player 0.
  // Five hands end, two of them by Mornel. Rank 1 is the ace: two in the hand, shown twice, make
  // 4.
  const std::pair<const char*, const char*> cases[] = {{R"("PlayGames")", "3 / 9"},
                                                       {R"("WinGames")", "1 / 9"},
                                                       {"2", "5 / 9"},
                                                       {R"("Mornel")", "2 / 9"},
                                                       {R"("MeldRank")", "4 / 9"}};
  for (const auto& [type, progress] : cases) {
    Launch(Row("A", type, R"("n": "9", "rank": "1")"));
    for (const int winner : {0, 1, 2}) EndGame(winner, false);
    EndGame(0, true);
    for (int round = 0; round < 5; ++round) {
      WinHand(round < 2 ? EndRoundType::Mornel : EndRoundType::Knock);
    }
    ShowHand("AH,AS,2C");
    // The restart between the two showings proves that progress is saved: without it only the
    // second pair of aces would count.
    Start();
    ShowHand("AH,AS,2C");
    EXPECT_EQ(Active().ProgressText(), progress) << type;
  }
}

TEST_F(Challenges, MeldsAreRecognisedWithAndWithoutJokers) {
  struct Case {
    const char* hand;
    // RoyalFlush, Straight, Pair, Triple and hearts.
    std::array<int, 5> counts;
  };
  // 2J is a joker. In QH,2J,KH it can be the ace of a royal flush or pair with a king, but it is
  // not counted as a heart, hence 2. An ace ends a run at either end but does not join king to
  // two, so KS,AS,2S is nothing. Two cards alone make no series, yet their hearts count.
  const Case cases[] = {
      {"KH,AH,QH", {1, 1, 0, 0, 3}}, {"QH,2J,KH", {1, 1, 1, 0, 2}}, {"AS,2J,KS", {1, 1, 1, 0, 0}},
      {"3S,AS,2S", {0, 1, 0, 0, 0}}, {"JC,QC,KC", {0, 1, 0, 0, 0}}, {"KS,AS,2S", {0, 0, 0, 0, 0}},
      {"5H,6H,7S", {0, 0, 0, 0, 2}}, {"5S,2J,7S", {0, 1, 1, 0, 0}}, {"5S,2J,8S", {0, 0, 1, 0, 0}},
      {"AS,2S,2J", {0, 1, 1, 0, 0}}, {"9S,9H,2J", {0, 0, 1, 1, 1}}, {"9S,9H,9C", {0, 0, 1, 1, 1}},
      {"QH,KH", {0, 0, 0, 0, 2}}};
  for (const auto& [hand, counts] : cases) {
    for (std::size_t series = 0; series < counts.size(); ++series) {
      // A new challenge for each series, so that every count starts from zero.
      Challenge entry;
      entry.type = ChallengeType::MeldSeries;
      // The type is the position in counts plus one. The suit matters to the last series alone:
      // the royal flush in spades counts although Hearts is set.
      entry.parameters = {{"n", "9"}, {"suit", "Hearts"}, {"type", std::to_string(series + 1)}};
      MeldChallenge challenge(entry);
      challenge.RecordMeldEvent(CardCollection(hand));
      EXPECT_EQ(challenge.count, counts[series]) << hand << " as series " << series + 1;
    }
  }
}

TEST_F(Challenges, ACompletedOneWaitsForItsOneClaimAndTheNextForADay) {
  Launch(Row("A", "5", R"("n": "5", "type": "Suit", "suit": "Clubs")"));
  ShowHand("AC,2C,3C");
  EXPECT_FALSE(ChallengeManager::ClaimChallengePrize());
  Start();
  ShowHand("AC,2C,3C");
  ShowHand("AC,2C,3C");
  // 3 clubs before the restart and 3 after it make 6 of 5, which is 120 percent. The last showing
  // comes after completion and adds nothing; it would have made 180.
  EXPECT_EQ(Active().Progress(), 120);
  EXPECT_EQ(Events("Challenge_Completed"), 1);

  // Far more than a day, to show that a completed challenge does not expire before its prize is
  // claimed.
  game->SkipTime(100h);
  Start();
  EXPECT_TRUE(ChallengeManager::ClaimChallengePrize());
  EXPECT_FALSE(ChallengeManager::ClaimChallengePrize());
  EXPECT_EQ(CurrencyManager::CurrentBalance(), 5);

  // Shown during the wait, so these clubs must not count: the next challenge still begins at 0 /
  // 5. Its 24 hours run from the end of the wait, not from the claim.
  ShowHand("AC,2C,3C");
  EXPECT_EQ(Active().TimeLeftForChallengeProgress(), "22:00:00");
  game->SkipTime(22h);
  EXPECT_EQ(Active().State(), ChallengeState::Active);
  EXPECT_EQ(Active().TimeLeftForChallengeProgress(), "24:00:00");
  EXPECT_EQ(Active().ProgressText(), "0 / 5");
}

TEST_F(Challenges, OneThatExpiresOrIsSkippedGivesWayToAnother) {
  Launch(Row("A", "0", R"("n": "1")") + "," + Row("B", "2", R"("n": "1")"));
  CurrencyManager::SetCurrency(10);
  for (int turn = 0; turn < 6; ++turn) {
    const std::string before = Active().name;
    // Even turns let the challenge run out and odd ones skip it. With two rows in the catalogue, a
    // change of name means that the other row was taken.
    if (turn % 2 == 0) {
      game->SkipTime(24h);
      Start();
    } else {
      ChallengeManager::SkipActiveChallenge(turn > 1);
    }
    EXPECT_NE(Active().name, before);
    EXPECT_EQ(Active().State(), ChallengeState::Active);
  }
  // Turns 3 and 5 pay 3 coins each, so 10 becomes 4. The skip of turn 1 is free.
  EXPECT_EQ(CurrencyManager::CurrentBalance(), 4);
}

TEST_F(Challenges, NoneIsLaunchedWhileLockedOrFromAnUnusableCatalogue) {
  EXPECT_EQ(ChallengeManager::ActiveChallenge(), nullptr);
  for (const std::string& rows : {std::string(), Row("A", "6", R"("n": "1")"),
                                  Row("A", "0", R"("n": "many")"), Row("A", "0", "")}) {
    Launch(rows);
    ChallengeManager::UnlockChallenges();
    ChallengeManager::SkipActiveChallenge(true);
    EXPECT_EQ(ChallengeManager::ActiveChallenge(), nullptr) << rows;
    // An empty catalogue is readable and logs nothing; the other three each have a row that is
    // refused and reported.
    EXPECT_EQ(Logged("Data/Challenges"), !rows.empty());
  }
}

TEST_F(Challenges, AnUnreadableSavedOneIsReplaced) {
  ChallengeManager::UnlockChallenges();
  // Keeps the text of a good challenge and parses it anew at each call, so each result differs
  // from it in one key only.
  const auto changed = [saved = ChallengeManager::ObjectToJson(Active())](const char* key,
                                                                          Json to) {
    Json json = ParseJson(saved);
    json[key] = std::move(to);
    return WriteJson(json);
  };
  // In turn: text that breaks off, a list instead of an object, a type and a state that are not
  // accepted, and a count that is no number.
  for (const std::string& text : {std::string("{\"count\":"), std::string("[]"), changed("type", 9),
                                  changed("state", 0), changed("count", "x")}) {
    Prefs().SetString(ChallengeManager::kActiveChallengeKey, text);
    Start();
    EXPECT_TRUE(Logged("The saved challenge cannot be read")) << text;
    EXPECT_EQ(Active().State(), ChallengeState::Active);
  }
}

}  // namespace
}  // namespace tarnwick
