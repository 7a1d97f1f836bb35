/*
 * Writes boards as JSON, reads them back and checks that the copy plays on exactly as the board it
 * came from, while damaged text is refused with a DataError that gives the reason. Step takes a
 * board one move or one new hand further; PlayOn repeats it after seeding the shared generator, so
 * two boards can be compared by the JSON they end with. WholeGames runs for each GameVariant, and
 * the SavedBoard tests fix the stored names and the wording of the refusals.
 */
#include <nlohmann/json.hpp>

#include "cardgame/ai/random_player.h"
#include "cardgame/arranged_table.h"
#include "cardgame/rules/board_json.h"
#include "cardgame/rules/playable.h"

namespace tarnwick {
namespace {

using enum GameVariant;
using SavedBoard = ArrangedTable;

// At Completed the step is a new hand and no move. The assertion ends only this function, so a
// caller that must stop as well has to see to that itself.
void Step(GameBoard& board) {
  if (board.Stage() == GameStage::Completed) return board.StartNewHand();
  const MovePtr move = SimulatedMove(board);
  ASSERT_TRUE(board.CanApplyMove(*move)) << Describe(move);
  board.ApplyMove(move);
}

// The same number of steps draws the same chances.
std::string PlayOn(GameBoard& board, int steps) {
  // The generator belongs to the Runtime and not to the board: unseeded, the second board of a
  // comparison would draw on from where the first one stopped.
  Runtime::Current().GetRandom() = Random(100 + steps);
  for (int i = 0; i < steps && board.Stage() != GameStage::GameOver; ++i) Step(board);
  return BoardToJson(board);
}

// Puts the type first and then the keys in their stored order, so the expected texts fail on a
// renamed, added, dropped or moved member alike.
std::string MemberNames(const Json& object) {
  std::string names = object.at("$type");
  for (const auto& member : object.items()) {
    if (member.key() != "$type") names += " " + member.key();
  }
  return names;
}

class WholeGames : public ArrangedTable, public testing::WithParamInterface<GameVariant> {};

TEST_P(WholeGames, EndAtEveryDifficultyAndStayPlayableOnTheWay) {
  for (const Difficulty difficulty : Enums::Values<Difficulty>()) {
    for (int game = 0; game < 5; ++game) {
      GameBoard board(Game(GetParam(), GameType::Single, difficulty));
      for (int steps = 0; board.Stage() != GameStage::GameOver; ++steps) {
        ASSERT_LT(steps, 10'000);
        for (const MovePtr& move : board.PossibleMoves()) ASSERT_TRUE(board.CanApplyMove(*move));
        // A refused move leaves the board unchanged, and without this wrapper the loop would carry
        // on after the failure.
        ASSERT_NO_FATAL_FAILURE(Step(board));
        ASSERT_NO_THROW(RequirePlayable(board.State()));
      }
    }
  }
}

TEST_P(WholeGames, PlayOnIdenticallyWhenReadBack) {
  GameBoard board(Game(GetParam(), GameType::Single, Difficulty::Expert));
  for (int i = 0; i < 8; ++i) {
    if (i % 2 == 1) board.PossibleMoves();
    const std::string text = BoardToJson(board);
    const auto copy = BoardFromJson(text);
    ASSERT_EQ(BoardToJson(*copy), text);
    // Both boards move on together by 1, 4, 7 and finally 22 steps, so each round saves a later
    // position unless the game is over. Which call runs first doesn't matter, because PlayOn seeds
    // anew each time.
    ASSERT_EQ(PlayOn(*copy, 3 * i + 1), PlayOn(board, 3 * i + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(, WholeGames, testing::ValuesIn(Enums::Values<GameVariant>()),
                         [](const auto& test) { return Enums::Name(test.param); });

TEST_F(SavedBoard, KeepsTheNamesThatStoredGamesRelyOn) {
  const GameBoard board(Game(Regular));
  board.PossibleMoves();
  const Json json = ParseJson(BoardToJson(board));
  const Json& deal = json["possibleMoves"]["$values"][0];
  EXPECT_TRUE(json["deck"].is_null());
  EXPECT_EQ(MemberNames(json),
            "GameBoard players configuration gameStage currentPlayerId knockPlayer hasKnock "
            "pickedDiscard lastDealer deck discardPile widow leftHand rightHand roundCount "
            "pickedDiscardCard statsSubmitted powerupEnabled possibleMoves isForfeit handCount "
            "knownCards tokenPot hasRefreshed usedOnlineJoker canRecordExperience");
  EXPECT_EQ(MemberNames(json["players"]["$values"][0]),
            "PlayerInfo id type name score tokenCount lostTokenCount hand gameScore");
  EXPECT_EQ(MemberNames(json["knownCards"]),
            "KnownCards playerHands discardedCards cardsLeft variant");
  EXPECT_EQ(MemberNames(deal),
            "DealMove moveType player dealer deck discardCard playerHands widow");
  EXPECT_EQ(MemberNames(deal["discardCard"]),
            "PlayingCard currentState uniqueId type rank suit group played data");
  // Enumerators are stored as numbers, here 9 for the move type and 1 for Right, so giving them
  // other values would change the meaning of games already stored.
  EXPECT_EQ(MoveToJson(SwapMove(2, HandSelectSource::Right)),
            R"({"$type":"SwapMove","moveType":9,"player":2,"card":null,"source":1})");
}

TEST_F(SavedBoard, AForfeitedGameReadsBackWhateverItsStageWas) {
  for (int steps = 0; steps < 4; ++steps) {
    GameBoard board(Game(Banking));
    PlayOn(board, steps);
    board.ForfeitForPlayer(0, false);
    EXPECT_EQ(BoardFromJson(BoardToJson(board))->GetWinner(), board.GetWinner());
  }
}

TEST_F(SavedBoard, ThatCannotBePlayedIsRefusedWithAReason) {
  const GameBoard board(Arrange({}));
  board.PossibleMoves();
  const Json sound = ParseJson(BoardToJson(board));
  // If the undamaged board were refused too, the refusals below would prove nothing.
  ASSERT_NO_THROW(BoardFromJson(WriteJson(sound)));
  // Each entry holds the JSON pointer of one value, its replacement and a part of the expected
  // message. Rank 14 is out of range, while rank 13 passes that check and fails only because the
  // cards no longer make up one deck.
  const std::tuple<std::string, Json, std::string> damages[] = {
      {"/$type", "Process", "board is not of type GameBoard"},
      {"/possibleMoves/$values/2/$type", "StandMove", "is not of type KnockMove"},
      {"/possibleMoves/$values/2/player", 9, "not the legal ones"},
      {"/gameStage", 9, "board.gameStage is out of range"},
      {"/gameStage", 0, "not cleared"},
      {"/gameStage", 2, "a hand is of the wrong size"},
      {"/gameStage", 3, "another variant"},
      {"/gameStage", 5, "without a cause"},
      {"/currentPlayerId", 4, "current seat is out of range"},
      {"/currentPlayerId", -1, "current seat is out of range"},
      {"/knockPlayer", 4, "knocker"},
      {"/lastDealer", -2, "dealer"},
      {"/handCount", 2147483647, "counter"},
      {"/configuration/playerCount", 5, "number of seats"},
      {"/configuration/playerId", 4, "no seat"},
      {"/players/$values/0/tokenCount", -1, "current seat is out"},
      {"/players/$values/1/type", 2, "wrong type"},
      {"/players/$values/1/score", 31, "score"},
      {"/players/$values/1/hand", nullptr, "hand is not of type CardCollection"},
      {"/deck", nullptr, "not those of one deck"},
      {"/deck/cards/$values/0", nullptr, "is not of type PlayingCard"},
      {"/deck/cards/$values/0/rank", 14, "card is out of range"},
      {"/deck/cards/$values/0/suit", -1, "card is out of range"},
      {"/deck/cards/$values/0/rank", 13, "not those of one deck"},
      {"/deck/cards/$values/0/uniqueId", "7", "is not a GUID"},
      {"/pickedDiscardCard", sound["deck"]["cards"]["$values"][0], "taken from the pile"},
      {"/knownCards/playerHands/$values", Json::array(), "one list for each seat"},
  };
  for (const auto& [path, value, reason] : damages) {
    Json json = sound;
    // A fresh copy each time keeps the damages apart. The pointer creates a member that it doesn't
    // find, so a misspelt path adds something instead of failing here.
    json[Json::json_pointer(path)] = value;
    EXPECT_THAT([&] { BoardFromJson(WriteJson(json)); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)))
        << path;
  }
  for (const char* text : {"", "null", "[]", R"({"$type":"GameBoard"})"}) {
    EXPECT_THROW(BoardFromJson(text), DataError);
  }
}

}  // namespace
}  // namespace tarnwick
