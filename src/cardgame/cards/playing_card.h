// A playing card, its identity and its short text ("AH", "10C", "2J").
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "cardgame/cards/card_id.h"

namespace tarnwick {

enum class CardState { FaceUp, FaceDown };
BOOST_DESCRIBE_ENUM(CardState, FaceUp, FaceDown)

enum class CardType { Regular, Wild, Commited, Trump };
BOOST_DESCRIBE_ENUM(CardType, Regular, Wild, Commited, Trump)

enum class PlayingCardSuit { None = -1, Clubs, Diamonds, Spades, Hearts, Jokers };
BOOST_DESCRIBE_ENUM(PlayingCardSuit, None, Clubs, Diamonds, Spades, Hearts, Jokers)

enum class CardSort { RankSuit, SuitRank };
BOOST_DESCRIBE_ENUM(CardSort, RankSuit, SuitRank)

inline constexpr std::array kStandardSuits = {PlayingCardSuit::Clubs, PlayingCardSuit::Diamonds,
                                              PlayingCardSuit::Spades, PlayingCardSuit::Hearts};

inline constexpr int kAceRank = 1;
inline constexpr int kTenRank = 10;
inline constexpr int kJackRank = 11;
inline constexpr int kQueenRank = 12;
inline constexpr int kKingRank = 13;
inline constexpr int kPowerupJokerRank = 2;

struct PlayingCard;
// The board, its moves and the views share one card, and with it its face state.
using CardPtr = std::shared_ptr<PlayingCard>;

struct Card {
  bool IsFaceUp() const { return currentState == CardState::FaceUp; }
  std::size_t GetHashCode() const { return boost::uuids::hash_value(uniqueId); }

  CardState currentState = CardState::FaceDown;
  CardId uniqueId = NewCardId();
};

// What a wild card is to stand for.
struct WildCardMapping {
  CardPtr card;
  int rank = 0;
  PlayingCardSuit suit = PlayingCardSuit::Clubs;
  CardPtr triggerCard;
};

struct PlayingCard : Card {
  PlayingCard() = default;
  explicit PlayingCard(const Card& card) : Card(card) {}
  PlayingCard(int cardRank, PlayingCardSuit cardSuit) : rank(cardRank), suit(cardSuit) {}
  // A text that names no rank gives rank 0, and one that names no suit gives clubs.
  explicit PlayingCard(std::string_view shortString);

  static CardPtr NewPowerupJoker();
  CardPtr Copy() const { return std::make_shared<PlayingCard>(*this); }

  bool IsAce() const { return rank == kAceRank && !IsJoker(); }
  bool IsJoker() const { return suit == PlayingCardSuit::Jokers; }
  // One of the 52, untransformed.
  bool IsStandard() const;
  bool IsPowerupJoker() const;

  // Identity: the same card or a copy of it.
  bool operator==(const PlayingCard& other) const { return uniqueId == other.uniqueId; }
  // The same rank and suit, as they were before any wild transform.
  bool IsSameCard(const PlayingCard& other) const;

  // Each gives -1, 0 or 1.
  static int CompareRank(int a, int b);
  static int CompareSuit(int a, int b);
  static int CompareCardsRankSuit(const PlayingCard& a, const PlayingCard& b);
  static int CompareCardsSuitRank(const PlayingCard& a, const PlayingCard& b);

  std::string ToShortString() const;
  std::string ToString() const;

  bool IsTransformed() const { return type == CardType::Wild || type == CardType::Commited; }
  // A new card showing what a transformed card was; null for any other card.
  CardPtr PreviousState() const;
  void ApplyWildTransform(PlayingCardSuit newSuit, int newRank);
  void ApplyWildTransform(const WildCardMapping& mapping);
  void CommitWildTransform();
  void UndoWildTransformCommit();
  void RevertWildTransform();

  CardType type = CardType::Regular;
  int rank = 0;
  PlayingCardSuit suit = PlayingCardSuit::Clubs;
  int group = 0;
  bool played = false;
  std::map<std::string, std::string> data;
};

}  // namespace tarnwick
