/*
 * Checks that moves survive the trip through room events, written by MoveMessage and read back by
 * ReadMove. Whole random games are mirrored move by move on a second board, then the exact keys
 * and value types are pinned down, and at last damaged events have to be refused with a DataError.
 * Each test creates a Runtime before it touches boards or cards.
 */
#include "online/protocol/game_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cardgame/ai/random_player.h"
#include "cardgame/rules/game_board.h"
#include "platform/core/enums.h"
#include "platform/core/runtime.h"

namespace tarnwick::Dunmere::Networking {
namespace {

using Content = RoomEvent::Content;

constexpr const char* kUid = "123e4567-e89b-42d3-a456-426614174000";

// Card order matters in this text, so two boards match only if deck, discard pile and hands agree
// card by card, along with tokens and scores.
std::string Layout(const GameBoard& board) {
  std::string cards = board.Deck().ToShortString() + '/' + board.DiscardPile().ToShortString();
  for (const PlayerInfo& seat : board.Players()) {
    cards += fmt::format("/{} {} {}", seat.hand.ToShortString(), seat.tokenCount, seat.gameScore);
  }
  return cards;
}

// Starting a new hand changes the stage, so the stage is read afresh for the checks that follow.
// Random moves are drawn until one is legal and is not a Stand, which has no message to send.
MovePtr NextMove(GameBoard& board) {
  if (board.Stage() == GameStage::Completed) board.StartNewHand();
  if (board.Stage() == GameStage::Deal) return board.DealMove();
  if (board.Stage() == GameStage::EndRound) return board.EndRoundMove();
  for (;;) {
    MovePtr move = RandomMove(board);
    if (move->moveType != MoveType::Stand && board.CanApplyMove(*move)) return move;
  }
}

TEST(GameMessages, CarryWholeGamesOfEveryVariantToAnotherBoard) {
  const Runtime runtime;
  for (const GameVariant variant : Enums::Values<GameVariant>()) {
    GameBoard master({GameType::Online, variant, Difficulty::Easy, 0, kOnlinePlayerCount});
    GameBoard guest({GameType::Online, variant, Difficulty::Easy, 1, kOnlinePlayerCount});
    while (master.Stage() != GameStage::GameOver) {
      const MovePtr move = NextMove(master);
      MovePtr received = ReadMove(MoveMessage(*move).value());
      // The two sides must agree both ways: an EndRound always reads as null, and no other move
      // does. The guest then makes that move from its own board.
      ASSERT_EQ(received == nullptr, move->moveType == MoveType::EndRound);
      if (!received) received = guest.EndRoundMove();
      // Asked before either board changes, while both are still in the same state.
      ASSERT_TRUE(guest.CanApplyMove(*received)) << Enums::Name(move->moveType);
      master.ApplyMove(move);
      guest.ApplyMove(received);
      // Comparing after every move stops the test at the first one that drives the boards apart.
      ASSERT_EQ(Layout(guest), Layout(master));
    }
  }
}

TEST(GameMessages, KeepTheKeysAndTypesThatPeersExpect) {
  const Runtime runtime;
  const auto card = std::make_shared<PlayingCard>("10C");
  card->uniqueId = ParseCardId(kUid).value();
  DealMove deal(CardCollection("AH,2S"), 1);
  // One hand gives a Count of 1 and a single key, Hand-0. The widow is left unset and still
  // written, as empty text.
  deal.playerHands = {CardCollection("KD")};
  // The value types are part of the format: Player is text for a deal, pick, discard or refresh,
  // but a number for a joker or the end of a round.
  const std::pair<std::optional<RoomEvent>, RoomEvent> cases[] = {
      {MoveMessage(deal),
       {1,
        {{"Player", "1"},
         {"Dealer", "1"},
         {"Deck", "AH,2S"},
         {"Count", 1},
         {"Widow", ""},
         {"Hand-0", "KD"}}}},
      {MoveMessage(PickMove(0, PickMoveSource::Deck, card)),
       {2, {{"Player", "0"}, {"Source", "Deck"}, {"Card", "10C"}, {"UID", kUid}}}},
      {MoveMessage(DiscardMove(1, DiscardDestination::Widow, card)),
       {4, {{"Player", "1"}, {"Card", "10C"}, {"Destination", 1}}}},
      {MoveMessage(JokerMove(1, PlayingCard::NewPowerupJoker())),
       {6, {{"Player", 1}, {"Card", "2J"}}}},
      {MoveMessage(EndRoundMove(1)),
       {8, {{"Player", 1}, {"KnockPlayerId", "1"}, {"TokenCount", "1"}}}},
      {MoveMessage(RefreshMove(0, HandSelectSource::Right, false)),
       {11, {{"Player", "0"}, {"FaceUp", "False"}, {"Source", "Right"}}}},
  };
  // The unary plus promotes the code to an integer, so that it prints as a number even if its type
  // is a byte.
  for (const auto& [written, expected] : cases) EXPECT_TRUE(written == expected) << +expected.code;
  EXPECT_EQ(MoveMessage(StandMove(0)), std::nullopt);
}

TEST(GameMessages, AreDroppedWhenAValueIsMissingOfTheWrongTypeOrNoRealCard) {
  const Runtime runtime;
  const RoomEvent deal{
      1, {{"Player", 0}, {"Dealer", "1"}, {"Deck", ""}, {"Count", 1}, {"Hand-0", "AH"}}};
  const RoomEvent pick{2, {{"Player", "1"}, {"Source", "Deck"}, {"Card", "AH"}, {"UID", kUid}}};
  const RoomEvent discard{4, {{"Player", "1"}, {"Destination", 0}}};
  const RoomEvent refresh{11, {{"Player", "1"}, {"Source", "Left"}, {"FaceUp", "tRUE"}}};
  // Three of the events are read unspoiled first: an empty deck, a discard without a card and a
  // FaceUp in odd capitals are all acceptable.
  EXPECT_TRUE(ReadMove(deal)->As<DealMove>()->deck.IsEmpty());
  EXPECT_EQ(ReadMove(discard)->As<DiscardMove>()->card, nullptr);
  EXPECT_TRUE(ReadMove(refresh)->As<RefreshMove>()->faceUp);

  // Each entry spoils one value. A Count of 2, for example, promises a Hand-1 that the deal does
  // not have, and "deck" fails because the names of sources, unlike FaceUp, depend on capitals.
  const std::pair<RoomEvent, Content::value_type> spoiled[] = {
      {deal, {"Count", 2}},       {deal, {"Count", 2'000'000'000}}, {deal, {"Count", "1"}},
      {deal, {"Deck", "AH,"}},    {deal, {"Hand-0", "AH,1X"}},      {pick, {"Player", 1}},
      {pick, {"Player", "one"}},  {pick, {"Source", "7"}},          {pick, {"Source", "deck"}},
      {pick, {"Card", "14H"}},    {pick, {"Card", "5J"}},           {pick, {"Card", "banana"}},
      {pick, {"UID", "1234"}},    {discard, {"Destination", 4}},    {discard, {"Destination", "0"}},
      {refresh, {"FaceUp", "1"}},
  };
  // The pair is copied, so each change is made to an intact event and is the sole cause of the
  // refusal.
  for (auto [event, change] : spoiled) {
    event.content[change.first] = change.second;
    EXPECT_THROW(ReadMove(event), DataError)
        << change.first << testing::PrintToString(change.second);
  }
}

}  // namespace
}  // namespace tarnwick::Dunmere::Networking
