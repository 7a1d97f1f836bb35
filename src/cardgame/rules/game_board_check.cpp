// Whether a move may be applied now. Nothing in the move is trusted.
#include <algorithm>
#include <set>

#include "cardgame/cards/deck.h"
#include "cardgame/rules/game_board.h"
#include "platform/core/enums.h"

namespace tarnwick {
namespace {

// Decides whether a move fits the board's present state, without changing either. CanApplyMove has
// VisitMove hand over the move as its own kind, and the Allows overload for that kind answers. A
// move that belongs to a turn must come from the current seat at the right stage, and this is
// tested before its player number serves as an index into the seats. Deals and round ends are not
// tied to a turn and have tests of their own.
bool IsTurnOf(const BoardState& state, const Move& move, GameStage stage) {
  return state.gameStage == stage && move.player == state.currentPlayerId;
}

bool OpensTurn(const BoardState& state, const Move& move) {
  return IsTurnOf(state, move, GameStage::Pick);
}

bool OpensSwitchTurn(const BoardState& state, const Move& move, HandSelectSource side) {
  return OpensTurn(state, move) && state.Variant() == GameVariant::Switch && Enums::IsDefined(side);
}

bool IsLaidOutRight(const BoardState& state, const DealMove& deal) {
  const GameVariant variant = state.Variant();
  if (std::ssize(deal.playerHands) != state.SeatCount() + TableHandCount(variant)) return false;
  for (int i = 0; i < std::ssize(deal.playerHands); ++i) {
    // A seat that is out keeps its place with an empty hand, so an index stays a seat number.
    // Entries past the seats are table hands and must be full.
    const bool isOut = state.IsSeat(i) && !state.players[i].IsActive();
    if (deal.playerHands[i].Count() != (isOut ? 0 : kHandSize)) return false;
  }
  return deal.widow.Count() == (variant == GameVariant::Banking ? kHandSize : 0) &&
         (deal.discardCard == nullptr) == (variant == GameVariant::Switch);
}

CardCollection AllCards(const DealMove& deal) {
  CardCollection cards = deal.deck;
  for (const CardCollection& hand : deal.playerHands) cards.AppendCardsFromCollection(hand);
  cards.AppendCardsFromCollection(deal.widow);
  if (deal.discardCard) cards.AppendCard(deal.discardCard);
  return cards;
}

// Cards leave a hand by their identity, so two that share one would be mistaken for each other.
bool IsOneDeck(const CardCollection& cards) {
  if (!Deck::IsStandardDeck(cards)) return false;
  std::set<CardId> identities;
  return std::ranges::all_of(
      cards, [&](const CardPtr& card) { return identities.insert(card->uniqueId).second; });
}

bool Allows(const BoardState& state, const DealMove& deal) {
  if (state.gameStage != GameStage::Deal && state.gameStage != GameStage::Completed) return false;
  // The first deal of a game may name any existing seat; later the dealer has to follow from the
  // last one.
  const bool rightDealer = state.lastDealer == kNoSeat
                               ? state.IsSeat(deal.dealer)
                               : deal.dealer == state.NextActiveSeat(state.lastDealer);
  return rightDealer && IsLaidOutRight(state, deal) && IsOneDeck(AllCards(deal));
}

bool Allows(const BoardState& state, const PickMove& pick) {
  // The first widow card is taken at stage Pick. Further ones come at stage Widow, where no other
  // source is open.
  const bool goesOnPicking =
      pick.source == PickMoveSource::Widow && IsTurnOf(state, pick, GameStage::Widow);
  if (!Enums::IsDefined(pick.source) || !(OpensTurn(state, pick) || goesOnPicking)) return false;
  const CardPtr card = state.ResolvePick(pick);
  if (!card) return false;
  // The widow and the table hands need no test of the variant: other variants leave them empty.
  if (pick.source != PickMoveSource::Deck && pick.source != PickMoveSource::Discard) return true;
  // Only the last card, the top one, can be taken from these two piles, and a Switch turn takes
  // from neither.
  return state.Variant() != GameVariant::Switch && card == state.Cards(pick.source).GetLastCard();
}

bool Allows(const BoardState& state, const DiscardMove& discard) {
  const bool isDue = IsTurnOf(state, discard, GameStage::Discard) ||
                     IsTurnOf(state, discard, GameStage::Widow) ||
                     IsTurnOf(state, discard, GameStage::WidowDiscard);
  if (!isDue || !discard.card || discard.destination != state.DueDestination()) return false;
  const PlayerInfo& player = state.players[discard.player];
  const CardPtr card = player.hand.ResolveCard(*discard.card);
  const bool isHuman = player.type == PlayerType::Player || player.type == PlayerType::Remote;
  return card && (isHuman || !state.WasJustTakenFromPile(*card));
}

bool Allows(const BoardState& state, const JokerMove& joker) {
  if (!OpensTurn(state, joker) || !joker.card || !joker.card->IsPowerupJoker()) return false;
  if (state.usedOnlineJoker && joker.player == state.configuration.PlayerId()) return false;
  // A hand that already holds a joker cannot take a second one.
  return std::ranges::none_of(state.players[joker.player].hand, &PlayingCard::IsJoker);
}

bool Allows(const BoardState& state, const KnockMove& knock) {
  return OpensTurn(state, knock) && !state.hasKnock;
}

// Knock and stand exclude each other: before a knock only the knock is open, after it only the
// stand.
bool Allows(const BoardState& state, const StandMove& stand) {
  return OpensTurn(state, stand) && state.hasKnock;
}

bool Allows(const BoardState& state, const HandSelectMove& selection) {
  return IsTurnOf(state, selection, GameStage::SelectHand) && Enums::IsDefined(selection.source);
}

bool Allows(const BoardState& state, const SwapMove& swap) {
  return OpensSwitchTurn(state, swap, swap.source);
}

// A face-down refresh leaves the same seat at stage Pick, and hasRefreshed then bars a second one
// in that turn.
bool Allows(const BoardState& state, const RefreshMove& refresh) {
  return OpensSwitchTurn(state, refresh, refresh.source) && !state.hasRefreshed;
}

// The sender need not be the current seat, because the turn has already passed on when the round
// is found to be over.
bool Allows(const BoardState& state, const EndRoundMove& end) {
  return state.gameStage == GameStage::EndRound && state.IsSeat(end.player);
}

// The end of a round and a forfeit both leave currentPlayerId at kNoSeat, so the move has to carry
// kNoSeat as its player.
bool Allows(const BoardState& state, const GameOverMove& gameOver) {
  return IsTurnOf(state, gameOver, GameStage::GameOver);
}

}  // namespace

bool GameBoard::CanApplyMove(const Move& move) const {
  return VisitMove(move, [this](const auto& kind) { return Allows(state_, kind); });
}

}  // namespace tarnwick
