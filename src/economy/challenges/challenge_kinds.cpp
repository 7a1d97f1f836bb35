/*
 * Builds the concrete challenge that an entry's type calls for and counts its progress. From picks
 * the class, whose constructor copies the entry's texts and reads its text parameters into typed
 * fields. The Record methods turn an event into an amount, 0 when it does not qualify, and hand it
 * to Count, which adds it and marks the challenge completed at the target.
 */
#include "economy/challenges/challenge_kinds.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "cardgame/rules/game_board.h"
#include "economy/challenges/melds.h"
#include "platform/core/enums.h"
#include "platform/core/saturating.h"
#include "services/storage/document.h"

namespace tarnwick {
namespace {

// Leaves `value` as it is when the entry has no such parameter.
template <class T>
void ReadParameter(const Challenge& entry, std::string_view key, T& value) {
  const auto found = entry.parameters.find(key);
  if (found == entry.parameters.end()) return;
  // The type of the field picks the parser at compile time, so a new enum or integer parameter
  // needs no code here.
  if constexpr (std::is_enum_v<T>) {
    value = Enums::Parse<T>(found->second);
  } else if (const auto number = ParseInteger<T>(found->second)) {
    value = *number;
  } else {
    throw DataError(fmt::format("'{}' of the challenge {} is no number", key, entry.name));
  }
}

// The pointer to member lets one count serve both rank and suit. The match is exact: unlike in
// LargestSet, a joker gets no special treatment.
template <class T>
int CountCards(const CardCollection& hand, T PlayingCard::* property, T wanted) {
  return static_cast<int>(
      std::ranges::count_if(hand, [&](const CardPtr& card) { return *card.*property == wanted; }));
}

}  // namespace

std::shared_ptr<CountingChallenge> CountingChallenge::From(const Challenge& entry) {
  switch (entry.type) {
    case ChallengeType::PlayGames:
    case ChallengeType::WinGames:
      return std::make_shared<GameChallenge>(entry);
    case ChallengeType::WinHands:
    case ChallengeType::Mornel:
      return std::make_shared<HandChallenge>(entry);
    case ChallengeType::MeldRank:
    case ChallengeType::MeldSeries:
      return std::make_shared<MeldChallenge>(entry);
  }
  throw DataError(fmt::format("The challenge {} is of no known type", entry.name));
}

// State, end time and count are not taken over, so a challenge made from an entry starts from
// nothing.
CountingChallenge::CountingChallenge(const Challenge& entry) {
  name = entry.name;
  description = entry.description;
  type = entry.type;
  // Without an "n" the target stays 0, which ParseCatalogueEntry turns away.
  ReadParameter(entry, "n", target);
}

int CountingChallenge::Progress() const {
  // Widened before the multiplication, as count * 100 would overflow an int from 21,474,837 on.
  // The division rounds down: 2 of 3 gives 66.
  return target == 0 ? 0 : static_cast<int>(std::int64_t{count} * 100 / target);
}

std::string CountingChallenge::ProgressText() const {
  return fmt::format("{} / {}", count, target);
}

void CountingChallenge::Count(int amount) {
  count = SaturatingAdd(count, amount);
  // At or past the target, because one hand can add several cards: 9 of 10 plus 3 makes 12 and
  // completes it.
  if (count >= target) SetState(ChallengeState::Completed);
}

std::string GameChallenge::ProgressTypeText() const {
  return type == ChallengeType::PlayGames ? "Games" : "Wins";
}

void GameChallenge::RecordGameEvent(const GameBoard& board) {
  const bool counts = type == ChallengeType::PlayGames || board.LocalPlayerWon();
  // A forfeited game adds nothing for either type, not even for PlayGames.
  Count(counts && !board.IsForfeit() ? 1 : 0);
}

std::string HandChallenge::ProgressTypeText() const {
  return type == ChallengeType::Mornel ? "Mornel" : "Hands";
}

void HandChallenge::RecordHandEvent(const GameBoard& /*board*/, const EndRoundMove& move) {
  Count(type == ChallengeType::WinHands || move.endType == EndRoundType::Mornel ? 1 : 0);
}

MeldChallenge::MeldChallenge(const Challenge& entry) : CountingChallenge(entry) {
  ReadParameter(entry, "suit", suit);
  ReadParameter(entry, "rank", rank);
  // This "type" is a parameter that names the series. The challenge's own type was copied from the
  // entry.
  ReadParameter(entry, "type", seriesType);
}

std::string MeldChallenge::CountedThings() const {
  static constexpr std::array<std::string_view, 14> kRanks{
      "Cards",  "Aces",   "Twos",  "Threes", "Fours", "Fives",  "Sixes",
      "Sevens", "Eights", "Nines", "Tens",   "Jacks", "Queens", "Kings"};
  if (type == ChallengeType::MeldRank) {
    // Index 0 holds the fallback, so a rank outside 1 to kKingRank reads "Cards", while 12 reads
    // "Queens".
    return std::string(kRanks.at(rank >= 1 && rank <= kKingRank ? rank : 0));
  }
  // Relies on the enum keeping the suits together, from Clubs to Hearts.
  const bool isSuit = suit >= PlayingCardSuit::Clubs && suit <= PlayingCardSuit::Hearts;
  if (seriesType == SeriesType::Suit) return isSuit ? Enums::Name(suit) : "Cards";
  return "Hands";
}

void MeldChallenge::RecordMeldEvent(const CardCollection& hand) { Count(MeldsIn(hand)); }

// For MeldRank and the Suit series the result is a number of cards, so one hand can add several.
// The other series add at most 1 for a hand.
int MeldChallenge::MeldsIn(const CardCollection& hand) const {
  if (type == ChallengeType::MeldRank) return CountCards(hand, &PlayingCard::rank, rank);
  switch (seriesType) {
    case SeriesType::Suit:
      return CountCards(hand, &PlayingCard::suit, suit);
    case SeriesType::Pair:
      // A triple passes as a pair too. With a joker a single card is enough: 7, 9 and a joker give
      // a largest set of 2.
      return LargestSet(hand) >= 2 ? 1 : 0;
    case SeriesType::Triple:
      return LargestSet(hand) >= 3 ? 1 : 0;
    case SeriesType::RoyalFlush:
    case SeriesType::Straight:
      return ApplyStraightChallenge(hand) ? 1 : 0;
    default:
      return 0;
  }
}

bool MeldChallenge::ApplyStraightChallenge(const CardCollection& hand) const {
  const Run run = RunIn(hand);
  // A royal flush also satisfies a Straight challenge, but a plain straight does not satisfy a
  // RoyalFlush one.
  return run == Run::RoyalFlush || (run == Run::Straight && seriesType == SeriesType::Straight);
}

}  // namespace tarnwick
