/*
 * Checks the pieces the card game rests on: the text and identity of cards, wild transforms, the
 * order and removal of cards in a collection, fair shuffling, and the geometry of rectangles. Most
 * tests build cards from short text and compare the text that comes back, which shows faces but
 * not identities.
 */
#include <map>
#include <stdexcept>

#include "cardgame/arranged_table.h"
#include "cardgame/cards/rectangle.h"

namespace tarnwick {
namespace {

using enum PlayingCardSuit;
using CardLibrary = ArrangedTable;

TEST_F(CardLibrary, EveryCardReadsBackFromItsShortTextAsAnotherIdentity) {
  CardCollection deck = Deck::NewStandardDeck();
  deck.AppendCard(PlayingCard::NewPowerupJoker());
  EXPECT_THAT(deck.ToShortString(),
              testing::StartsWith("AC,2C,3C,4C,5C,6C,7C,8C,9C,10C,JC,QC,KC,AD"));
  EXPECT_THAT(deck.ToShortString(), testing::EndsWith("QH,KH,2J"));
  const CardCollection read(deck.ToShortString());
  for (int i = 0; i < deck.Count(); ++i) {
    // IsSameCard compares faces and == compares identities: reading text makes new cards, while
    // Copy keeps the identity.
    EXPECT_TRUE(read[i]->IsSameCard(*deck[i]));
    EXPECT_FALSE(*read[i] == *deck[i]);
    EXPECT_TRUE(*deck[i]->Copy() == *deck[i]);
    EXPECT_EQ(ParseCardId(CardIdToString(deck[i]->uniqueId)), deck[i]->uniqueId);
  }
  EXPECT_EQ(CardCollection("").ToShortString(), "0C");
  EXPECT_THAT(Deck::NewStandardJokerDeck(2).ToShortString(), testing::HasSubstr("KH,0J,1J,AC"));
  EXPECT_FALSE(ParseCardId("not-a-guid"));
}

TEST_F(CardLibrary, AWildCardRemembersWhatItWas) {
  PlayingCard card(7, Diamonds);
  card.ApplyWildTransform({.rank = kKingRank, .suit = Spades});
  EXPECT_EQ(card.ToShortString(), "KS(7D)");
  EXPECT_EQ(PlayingCard("KS(7D)").ToShortString(), "KC");
  // The card shows KS here, yet it is still matched by the face beneath.
  EXPECT_TRUE(card.IsSameCard(PlayingCard("7D")));

  // A commit makes the wild face the one that a revert returns to; undoing the commit brings 7D
  // back within reach.
  card.CommitWildTransform();
  card.RevertWildTransform();
  EXPECT_EQ(card.ToShortString(), "KS");
  card.UndoWildTransformCommit();
  card.RevertWildTransform();
  EXPECT_EQ(card.ToShortString(), "7D");
  EXPECT_TRUE(card.data.empty());
  EXPECT_EQ(card.PreviousState(), nullptr);
}

TEST_F(CardLibrary, CollectionsRemoveByIdentityAndFindByFace) {
  CardCollection cards("KC,2H,2C");
  // This 2H was made anew and has another identity, so nothing is removed and index 1 still holds
  // the old one.
  cards.RemoveCard(PlayingCard("2H"));
  EXPECT_EQ(cards.FindCard(PlayingCard("2H")), cards[1]);
  EXPECT_EQ(cards.GetCardAtIndex(3), nullptr);
  EXPECT_THROW(cards[3], std::out_of_range);

  cards.Sort(CardSort::SuitRank);
  EXPECT_EQ(cards.ToShortString(), "2C,KC,2H");
  cards.Sort(CardSort::RankSuit);
  EXPECT_EQ(cards.ToShortString(), "2C,2H,KC");
  // Index 9 lies past the end of three cards; the move is accepted, and the next card dealt is the
  // one moved.
  cards.MoveCardToIndex(cards[0], 9);
  EXPECT_EQ(cards.DealCard()->ToShortString(), "2C");
  EXPECT_EQ(CardCollection().DealCard(), nullptr);
}

TEST_F(CardLibrary, ShufflingFavoursNoOrder) {
  std::map<std::string, int> orders;
  for (int i = 0; i < 6000; ++i) {
    CardCollection cards("AC,2C,3C");
    cards.Shuffle();
    ++orders[cards.ToShortString()];
  }
  EXPECT_EQ(orders.size(), 6U);
  // Each of the six orders is due 1000 times, with a standard deviation of about 29, so 90 allows
  // for a little over three of them.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 90) << order;
}

TEST(Rectangle, OverlapsAreMeasuredAgainstTheArgument) {
  const Rectangle large{0, 0, 10, 10};
  const Rectangle small{8, 8, 4, 2};
  EXPECT_TRUE(large.ContainsPoint(10, 0));
  EXPECT_TRUE(large.OverlapsRectangle({10, 10, 1, 1}));
  EXPECT_EQ(large.Intersection({11, 0, 1, 1}), Rectangle());
  EXPECT_EQ(large.Intersection(small), (Rectangle{8, 8, 2, 2}));
  // The shared part is 2 by 2. That is 4 of the small one's 8, just the half asked for, but only 4
  // of the large one's 100.
  EXPECT_TRUE(large.OverlapsRectangle(small, 0.5));
  EXPECT_FALSE(small.OverlapsRectangle(large, 0.5));

  Rectangle bounds;
  // An empty rectangle takes on the other's bounds; it does not stretch them to the origin.
  bounds.MergeWith(small);
  EXPECT_EQ(bounds, small);
  bounds.MergeWith(large);
  EXPECT_EQ(bounds, (Rectangle{0, 0, 12, 10}));
}

}  // namespace
}  // namespace tarnwick
