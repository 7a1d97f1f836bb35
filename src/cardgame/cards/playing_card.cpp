/*
 * Turns cards into short text and back, orders them, and lets a card stand for another one while
 * it remembers its printed face. A transform overwrites rank and suit and puts the old pair into
 * the card's data map as decimal text. The card's type says how far this has gone: applying makes
 * it Wild, committing makes it Commited, undoing the commit makes it Wild again, and a revert
 * works on a Wild card alone. Sorting goes by the current rank and suit, while IsSameCard looks
 * through a transform to the printed ones.
 */
#include "cardgame/cards/playing_card.h"

#include <utility>

#include <fmt/format.h>

#include "platform/core/enums.h"
#include "platform/core/text.h"

namespace tarnwick {
namespace {

constexpr const char* kPreviousRank = "previousRank";
constexpr const char* kPreviousSuit = "previousSuit";

// From the ace up.
constexpr std::array<std::string_view, kKingRank> kRankTexts = {"A", "2", "3",  "4", "5", "6", "7",
                                                                "8", "9", "10", "J", "Q", "K"};
// By the suit's number.
constexpr std::string_view kSuitLetters = "CDSHJ";

int StoredNumber(const PlayingCard& card, const char* key) {
  const auto entry = card.data.find(key);
  // A missing or unreadable entry counts as 0, so a transformed card without its entries reads as
  // rank 0 of clubs.
  return entry == card.data.end() ? 0 : ParseInteger<int>(entry->second).value_or(0);
}

std::pair<int, PlayingCardSuit> PrintedFace(const PlayingCard& card) {
  if (!card.IsTransformed()) return {card.rank, card.suit};
  return {StoredNumber(card, kPreviousRank),
          static_cast<PlayingCardSuit>(StoredNumber(card, kPreviousSuit))};
}

std::string RankText(const PlayingCard& card) {
  // Jokers keep their number, so a joker of rank 1 is "1J" and not "AJ". A rank outside 1 to 13 is
  // also written as a number.
  const bool named = !card.IsJoker() && card.rank >= kAceRank && card.rank <= kKingRank;
  return named ? std::string(kRankTexts[card.rank - kAceRank]) : std::to_string(card.rank);
}

char SuitLetter(PlayingCardSuit suit) {
  // None is -1 and wraps to a huge index, so it gets the last letter, as does a suit past the
  // table.
  const auto index = static_cast<std::size_t>(suit);
  return index < kSuitLetters.size() ? kSuitLetters[index] : kSuitLetters.back();
}

int Compare(int a, int b) { return static_cast<int>(a > b) - static_cast<int>(a < b); }

}  // namespace

PlayingCard::PlayingCard(std::string_view shortString) {
  if (shortString.empty()) return;
  for (int candidate = kAceRank; candidate <= kKingRank; ++candidate) {
    // No rank text begins with another, so at most one candidate matches: "10C" fits "10" alone.
    if (shortString.starts_with(kRankTexts[candidate - kAceRank])) rank = candidate;
  }
  // The suit is the last character because a rank can take two: "10C" ends in C, at index 0, which
  // is Clubs.
  const std::size_t letter = kSuitLetters.find(shortString.back());
  if (letter != std::string_view::npos) suit = static_cast<PlayingCardSuit>(letter);
}

CardPtr PlayingCard::NewPowerupJoker() {
  return std::make_shared<PlayingCard>(kPowerupJokerRank, PlayingCardSuit::Jokers);
}

bool PlayingCard::IsStandard() const {
  // The suit range relies on the enumeration's order, with None below clubs and Jokers above
  // hearts.
  return type == CardType::Regular && rank >= kAceRank && rank <= kKingRank &&
         suit >= kStandardSuits.front() && suit <= kStandardSuits.back();
}

bool PlayingCard::IsPowerupJoker() const {
  return type == CardType::Regular && IsJoker() && rank == kPowerupJokerRank;
}

bool PlayingCard::IsSameCard(const PlayingCard& other) const {
  return PrintedFace(*this) == PrintedFace(other);
}

int PlayingCard::CompareRank(int a, int b) { return Compare(a, b); }

int PlayingCard::CompareSuit(int a, int b) { return Compare(a, b); }

int PlayingCard::CompareCardsRankSuit(const PlayingCard& a, const PlayingCard& b) {
  return a.rank != b.rank ? CompareRank(a.rank, b.rank) : CompareCardsSuitRank(a, b);
}

int PlayingCard::CompareCardsSuitRank(const PlayingCard& a, const PlayingCard& b) {
  if (a.suit == b.suit) return CompareRank(a.rank, b.rank);
  return CompareSuit(static_cast<int>(a.suit), static_cast<int>(b.suit));
}

std::string PlayingCard::ToShortString() const {
  std::string text = RankText(*this) + SuitLetter(suit);
  // A 2 of jokers standing for the 5 of hearts gives "5H(2J)", and just "5H" once committed. The
  // recursion stops after one level, as the previous state is a Regular card.
  if (type == CardType::Wild) text += "(" + PreviousState()->ToShortString() + ")";
  return text;
}

std::string PlayingCard::ToString() const {
  return fmt::format("[PlayingCard: Rank={}, Suit={}, Group={}, Played={}]", rank,
                     Enums::Name(suit), group, played ? "True" : "False");
}

CardPtr PlayingCard::PreviousState() const {
  if (!IsTransformed()) return nullptr;
  const auto [previousRank, previousSuit] = PrintedFace(*this);
  // The new card gets an id of its own, so it is the same card by IsSameCard but not by ==.
  return std::make_shared<PlayingCard>(previousRank, previousSuit);
}

void PlayingCard::ApplyWildTransform(PlayingCardSuit newSuit, int newRank) {
  type = CardType::Wild;
  // Each exchange stores the new value and hands back the old one for the map. Use it on an
  // untransformed card, since the face it records is whatever the card shows now.
  data[kPreviousRank] = std::to_string(std::exchange(rank, newRank));
  data[kPreviousSuit] = std::to_string(static_cast<int>(std::exchange(suit, newSuit)));
}

void PlayingCard::ApplyWildTransform(const WildCardMapping& mapping) {
  ApplyWildTransform(mapping.suit, mapping.rank);
}

void PlayingCard::CommitWildTransform() {
  if (type == CardType::Wild) type = CardType::Commited;
}

void PlayingCard::UndoWildTransformCommit() {
  if (type == CardType::Commited) type = CardType::Wild;
}

void PlayingCard::RevertWildTransform() {
  if (type != CardType::Wild) return;
  // The face must be read while the type is still Wild and the entries are there; afterwards
  // PrintedFace would return the current rank and suit.
  std::tie(rank, suit) = PrintedFace(*this);
  type = CardType::Regular;
  data.erase(kPreviousRank);
  data.erase(kPreviousSuit);
}

}  // namespace tarnwick
