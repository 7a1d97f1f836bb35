// Knocking and picking.
#include "cardgame/ai/computer_player.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "cardgame/ai/discard_choice.h"
#include "cardgame/rules/scoring.h"
#include "platform/core/random.h"

namespace tarnwick {
namespace {

// The scores of a pick.
constexpr float kJokerPick = 100;
constexpr float kPairedAcePick = 30;
constexpr float kFirstAcePick = 25;
constexpr float kStrongHandPick = 22;
constexpr float kBigGainPick = 20;
constexpr float kDecentCardPick = 18;
constexpr float kAnyGainPick = 10;
// The blind scores 8, 5 and 2 all lie below 10, the least that a worthwhile face-up card earns, so
// a known gain beats a gamble.
constexpr float kBlindPickForLowCard = 8;
constexpr float kEasyBlindPick = 5;
constexpr float kBlindPick = 2;
constexpr float kPoorPick = -10;

// What those scores turn on: values of the hand, gains in it and ranks.
constexpr float kEasyGamblesUpTo = 10;
constexpr float kGamblesUpTo = 14;
constexpr float kWantsAceBelow = 15;
constexpr float kLosingHandBelow = 18;
constexpr float kStrongHand = 22;
constexpr float kSmallGain = 2;
constexpr float kBigGain = 5;
constexpr int kDecentRank = 4;
constexpr int kLowRankBelow = 5;

constexpr int kKeepDealtHandFrom = 50;
constexpr int kRefreshFaceUpBelow = 25;

// The upper end is excluded, so this gives 0 to 99 and a test for less than 25 succeeds a quarter
// of the time.
int Percentile() { return RandomRange(0, 100); }

// Keeps the board's own move objects, in the board's order. The filter sees only moves of type
// Kind; others are dropped before it is asked.
template <class Kind>
std::vector<MovePtr> LegalMoves(const GameBoard& board, auto fits) {
  std::vector<MovePtr> moves;
  std::ranges::copy_if(board.PossibleMoves(), std::back_inserter(moves), [&](const MovePtr& move) {
    const Kind* kind = move->As<Kind>();
    return kind && fits(*kind);
  });
  return moves;
}

}  // namespace

MovePtr ComputerPlayer::ChooseMove() const {
  switch (board_->Stage()) {
    case GameStage::Pick:
      return ComputeTurnOpening();
    case GameStage::Discard:
      return ComputeDiscardMove();
    case GameStage::Widow:
    case GameStage::WidowDiscard:
      return ComputeBankingWidowMove();
    case GameStage::SelectHand:
      return ComputeHandSelectMove();
    default:
      return nullptr;
  }
}

MovePtr ComputerPlayer::ComputeTurnOpening() const {
  // The knock is weighed before a card is looked at, in every variant, so a hand that reaches the
  // threshold never goes on to pick.
  if (CheckKnock()) return board_->KnockMove();
  if (board_->Variant() == GameVariant::Switch) return ComputeSwitchPickMove();
  return board_->Variant() == GameVariant::Banking ? ComputeBankingPickMove() : ComputePickMove();
}

bool ComputerPlayer::CheckKnock() const {
  return !board_->HasKnock() && Score() >= KnockThreshold();
}

// The better players knock early on less, before the others have improved their hands.
int ComputerPlayer::KnockThreshold() const {
  // Medium knocks on 22 in rounds 0 and 1, then needs 25. Hard and Expert need 20 in those rounds,
  // 23 in rounds 2 and 3, and 25 from round 4. Easy needs 25 throughout.
  const int round = board_->RoundCount();
  if (Level() == Difficulty::Medium && round < 2) return 22;
  if (Level() >= Difficulty::Hard && round < 4) return round < 2 ? 20 : 23;
  return 25;
}

float ComputerPlayer::ComputeScoreWithCard(const CardPtr& card) const {
  // Works on a local array of pointers, so the real hand is untouched. The hand must hold at least
  // three cards, or the index throws.
  std::array<CardPtr, kHandSize> cards = {Hand()[0], Hand()[1], Hand()[2]};
  // Starting from the hand as it stands means the result never falls below its present suit total,
  // as if the new card were put straight down again.
  int best = BestSuitTotal(cards);
  CardPtr spare = card;
  for (CardPtr& replaced : cards) {
    // Tries the new card in each place in turn; the second swap restores the array before the next
    // try. With 9H 5H 3C in hand, 7H pays best in place of 3C, where three hearts count together.
    replaced.swap(spare);
    best = std::max(best, BestSuitTotal(cards));
    replaced.swap(spare);
  }
  return static_cast<float>(best);
}

float ComputerPlayer::ComputeScoreWithDiscard() const {
  const CardPtr top = board_->DiscardPile().GetLastCard();
  // An empty pile gives 0, which is never a gain over the present hand.
  return top ? ComputeScoreWithCard(top) : 0;
}

bool ComputerPlayer::CheckForAce() const {
  return std::ranges::any_of(Hand(), &PlayingCard::IsAce);
}

float ComputerPlayer::CalculatePickMoveScore(float current, float next,
                                             const PickMove& move) const {
  const bool isExpert = Level() == Difficulty::Expert;
  // Easy always, and the others once somebody has knocked, go by the gain alone; jokers and aces
  // get no special score here.
  if (Level() == Difficulty::Easy || board_->HasKnock()) {
    // Expert with less than 18 wants more than 2 points. From 15, a rise to 17 gives the poor
    // score but a rise to 18 is accepted; from 20, a rise to 21 is enough.
    const bool isTooLittle = isExpert && current < kLosingHandBelow && next - current <= kSmallGain;
    return next > current && !isTooLittle ? kAnyGainPick : kPoorPick;
  }
  const PlayingCard& card = *move.card;
  // From here on the order matters: the joker and ace scores apply even when the hand gains
  // nothing at once. An ace that meets neither ace test is judged by its gain like other cards.
  if (card.IsJoker()) return kJokerPick;
  if (card.IsAce() && !CheckForAce() && current < kWantsAceBelow) return kFirstAcePick;
  if (card.IsAce() && CheckForAce() && isExpert && board_->Variant() == GameVariant::CutThroat) {
    return kPairedAcePick;
  }
  return ScoreGain(current, next, card);
}

float ComputerPlayer::ScoreGain(float current, float next, const PlayingCard& card) const {
  if (next <= current) return kPoorPick;
  // Medium looks at the card's rank, not at the size of the gain: a 4 that helps is taken and a 3
  // that helps is not.
  if (Level() == Difficulty::Medium) return card.rank >= kDecentRank ? kDecentCardPick : kPoorPick;
  // Hard and Expert want a gain of 5 or a hand of at least 22. From 12, a rise to 16 is poor and a
  // rise to 17 scores 20; from 18, a rise to 22 gains only 4 but scores 22.
  if (next - current >= kBigGain) return kBigGainPick;
  return next >= kStrongHand ? kStrongHandPick : kPoorPick;
}

float ComputerPlayer::ScorePickMove(const PickMove& move) const {
  float next = 0;
  if (move.source == PickMoveSource::Discard) next = ComputeScoreWithDiscard();
  if (move.source == PickMoveSource::Widow) next = ComputeScoreWithCard(move.card);
  return CalculatePickMoveScore(Score(), next, move);
}

float ComputerPlayer::ScoreBlindPick() const {
  // Easy gambles with a hand of up to 10, the higher levels with up to 14. Above that an unknown
  // card is rated poor.
  if (Level() == Difficulty::Easy) return Score() <= kEasyGamblesUpTo ? kEasyBlindPick : kPoorPick;
  if (Score() > kGamblesUpTo) return kPoorPick;
  const auto isLow = [](const CardPtr& card) { return card->rank < kLowRankBelow; };
  return std::ranges::any_of(Hand(), isLow) ? kBlindPickForLowCard : kBlindPick;
}

std::shared_ptr<PickMove> ComputerPlayer::ComputePickMove() const {
  const auto pile = board_->PickMoveFromDiscard();
  // The pile's move can be null, and it must score above 0 to be preferred; otherwise the deck is
  // the fallback.
  return pile && ScorePickMove(*pile) > 0 ? pile : board_->PickMoveFromDeck();
}

std::shared_ptr<PickMove> ComputerPlayer::ComputeBankingPickMove() const {
  // The choice between pile and deck sets the mark. A widow card must score strictly more, so a
  // tie keeps that first choice.
  std::shared_ptr<PickMove> best = ComputePickMove();
  float bestScore = ScorePickMove(*best);
  for (const MovePtr& move : board_->PossibleMoves()) {
    const PickMove* pick = move->As<PickMove>();
    if (!pick || pick->source != PickMoveSource::Widow) continue;
    // A face-down card is rated from the hand alone, so its hidden face does not influence the
    // choice.
    const float score = pick->card->IsFaceUp() ? ScorePickMove(*pick) : ScoreBlindPick();
    if (score > bestScore) {
      best = std::static_pointer_cast<PickMove>(move);
      bestScore = score;
    }
  }
  return best;
}

// One widow card a turn is all it takes.
MovePtr ComputerPlayer::ComputeBankingWidowMove() const { return ComputeDiscardMove(); }

std::shared_ptr<HandSelectMove> ComputerPlayer::ComputeHandSelectMove() const {
  // Percentiles 50 to 99 keep the dealt hand, so either outcome is equally likely.
  const bool keeps = Percentile() >= kKeepDealtHandFrom;
  return board_->CreateHandSelectMove(keeps ? HandSelectSource::Right : HandSelectSource::Left);
}

float ComputerPlayer::ScoreSwap(const SwapMove& swap) const {
  const CardCollection& tableHand = board_->State().Cards(swap.source);
  // A single face-down card makes the whole swap a gamble, rated like a blind pick.
  if (!std::ranges::all_of(tableHand, &Card::IsFaceUp)) return ScoreBlindPick();
  const float value = board_->ScoreForHand(tableHand);
  const auto source =
      swap.source == HandSelectSource::Left ? PickMoveSource::Left : PickMoveSource::Right;
  float total = 0;
  for (const CardPtr& card : tableHand) {
    // Each card is rated with the same two hand values and the results are averaged. For Medium
    // before a knock, a better hand with ranks 10, 9 and 3 gives 18, 18 and -10, so about 8.7.
    total += CalculatePickMoveScore(Score(), value, PickMove(swap.player, source, card));
  }
  return total / kHandSize;
}

// The face-up picks that share the best score above 0, or the swap that beats them.
std::vector<MovePtr> ComputerPlayer::BestSwitchMoves() const {
  std::vector<MovePtr> best;
  float bestScore = 0;
  for (const MovePtr& move : board_->PossibleMoves()) {
    const PickMove* pick = move->As<PickMove>();
    // Face-down picks and other moves keep this score. As bestScore starts at 0, they never enter
    // the list, and the list can stay empty.
    float score = kPoorPick;
    if (pick && pick->card->IsFaceUp()) {
      score = CalculatePickMoveScore(Score(), ComputeScoreWithCard(pick->card), *pick);
    } else if (const SwapMove* swap = move->As<SwapMove>()) {
      score = ScoreSwap(*swap);
    }
    if (score > bestScore) {
      best = {move};
      bestScore = score;
    } else if (pick && score == bestScore && score > 0) {
      best.push_back(move);
    }
  }
  return best;
}

MovePtr ComputerPlayer::ComputeSwitchPickMove() const {
  // Each later step is tried only while the list is empty: the best face-up moves, then the
  // face-down picks, then a refresh, then picks of every kind. The final draw is even among the
  // moves of the step that succeeded.
  std::vector<MovePtr> moves = BestSwitchMoves();
  if (moves.empty()) {
    moves = LegalMoves<PickMove>(*board_, [](auto& pick) { return !pick.card->IsFaceUp(); });
  }
  if (moves.empty()) {
    const bool faceUp = Percentile() < kRefreshFaceUpBelow;
    moves = LegalMoves<RefreshMove>(*board_, [&](auto& move) { return move.faceUp == faceUp; });
  }
  // Only when the hand it refreshed face down has been turned over since.
  if (moves.empty()) moves = LegalMoves<PickMove>(*board_, [](auto&) { return true; });
  return moves.at(RandomRange(0, static_cast<int>(moves.size())));
}

std::shared_ptr<DiscardMove> ComputerPlayer::ComputeDiscardMove() const {
  return board_->DiscardMoveWithCard(*ChooseDiscard(board_->State()));
}

}  // namespace tarnwick
