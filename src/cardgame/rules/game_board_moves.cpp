// The list of legal moves, and the factories that build moves.
#include <utility>

#include "cardgame/rules/game_board.h"

namespace tarnwick {
namespace {

// Lists the legal moves for the current stage, finds single moves in that list and builds new
// ones. PossibleMoves fills the list on first use and keeps it in state_, so code that changes the
// board must reset it, as ApplyMove does. The finders search this list and therefore return null
// when the stage does not offer the move. The Create methods only fill in a seat and the details;
// they test nothing, so their result has to go through CanApplyMove if its legality is in doubt.
template <class Kind, class Predicate>
std::shared_ptr<Kind> FirstMove(const std::vector<MovePtr>& moves, Predicate fits) {
  for (const MovePtr& move : moves) {
    const Kind* candidate = move->As<Kind>();
    // The cast needs no check of its own, as As has just confirmed the kind. The result shares
    // ownership with the list, so it outlives a reset of the cache.
    if (candidate && fits(*candidate)) return std::static_pointer_cast<Kind>(move);
  }
  return nullptr;
}

template <class Kind>
std::shared_ptr<Kind> FirstMove(const std::vector<MovePtr>& moves) {
  return FirstMove<Kind>(moves, [](const Kind&) { return true; });
}

auto PicksFrom(PickMoveSource source) {
  // The source is captured by value because the lambda outlives this function's parameter.
  return [source](const PickMove& pick) { return pick.source == source; };
}

auto Concerns(const PlayingCard& card) {
  // Holds a reference to the card, so the predicate must not be kept longer than the card. Taking
  // a CardMove lets it serve picks and discards alike.
  return [&card](const CardMove& move) { return move.card && *move.card == card; };
}

}  // namespace

const std::vector<MovePtr>& GameBoard::PossibleMoves() const {
  // Caching also keeps a deal stable: CreateDealMove shuffles, so a list built anew would offer
  // different cards.
  if (!state_.possibleMoves) state_.possibleMoves = ListMoves();
  return *state_.possibleMoves;
}

std::vector<MovePtr> GameBoard::ListMoves() const {
  std::vector<MovePtr> moves;
  switch (Stage()) {
    case GameStage::Deal:
      return {CreateDealMove()};
    case GameStage::Pick:
      ListTurnOpenings(moves);
      break;
    case GameStage::Widow:
      // The player may take another widow card or begin to discard, so this stage offers the picks
      // as well as the discards below.
      ListPicks(moves, PickMoveSource::Widow);
      [[fallthrough]];
    case GameStage::Discard:
    case GameStage::WidowDiscard:
      ListDiscards(moves);
      break;
    case GameStage::EndRound:
      return {CreateEndRoundMove()};
    case GameStage::GameOver:
      return {CreateGameOverMove()};
    case GameStage::Completed:
    // The choice of a hand is not listed; it comes from CreateHandSelectMove.
    case GameStage::SelectHand:
      break;
  }
  return moves;
}

void GameBoard::ListPicks(std::vector<MovePtr>& moves, PickMoveSource source) const {
  // An empty source adds no moves, so callers may pass the widow without testing the variant.
  for (const CardPtr& card : state_.Cards(source)) {
    moves.push_back(std::make_shared<PickMove>(CurrentPlayerId(), source, card));
  }
}

void GameBoard::ListTurnOpenings(std::vector<MovePtr>& moves) const {
  if (Variant() == GameVariant::Switch) {
    ListSwitchOpenings(moves);
  } else {
    moves.push_back(CreatePickMoveFromDiscard());
    moves.push_back(CreatePickMoveFromDeck());
    ListPicks(moves, PickMoveSource::Widow);
  }
  // The two kinds are different pointer types, so one is converted to MovePtr to give the
  // conditional a common type.
  moves.push_back(HasKnock() ? MovePtr(CreateStandMove()) : CreateKnockMove());
}

void GameBoard::ListSwitchOpenings(std::vector<MovePtr>& moves) const {
  ListPicks(moves, PickMoveSource::Left);
  ListPicks(moves, PickMoveSource::Right);
  moves.push_back(CreateSwapMove(HandSelectSource::Left));
  moves.push_back(CreateSwapMove(HandSelectSource::Right));
  // Picks and swaps stay open after a face-down refresh; only the four refresh moves, two sides
  // each face up or face down, drop out.
  if (HasRefreshed()) return;
  for (const HandSelectSource side : {HandSelectSource::Left, HandSelectSource::Right}) {
    for (const bool faceUp : {true, false}) moves.push_back(CreateRefreshMove(side, faceUp));
  }
}

void GameBoard::ListDiscards(std::vector<MovePtr>& moves) const {
  const bool mayThrowBack = CurrentPlayerType() == PlayerType::Player;
  for (const CardPtr& card : CurrentPlayer().hand) {
    // Seats that are not of type Player are not offered the card they just took from the pile.
    if (mayThrowBack || !state_.WasJustTakenFromPile(*card)) {
      moves.push_back(CreateDiscardMoveWithCard(card, state_.DueDestination()));
    }
  }
}

std::shared_ptr<KnockMove> GameBoard::KnockMove() const {
  // Inside the class the plain name means this method, so the type has to be named with its
  // namespace. The same holds for the next three finders.
  return FirstMove<tarnwick::KnockMove>(PossibleMoves());
}

std::shared_ptr<EndRoundMove> GameBoard::EndRoundMove() const {
  return FirstMove<tarnwick::EndRoundMove>(PossibleMoves());
}

std::shared_ptr<DealMove> GameBoard::DealMove() const {
  return FirstMove<tarnwick::DealMove>(PossibleMoves());
}

std::shared_ptr<GameOverMove> GameBoard::GameOverMove() const {
  return FirstMove<tarnwick::GameOverMove>(PossibleMoves());
}

std::shared_ptr<PickMove> GameBoard::PickMoveFromDeck() const {
  return FirstMove<PickMove>(PossibleMoves(), PicksFrom(PickMoveSource::Deck));
}

std::shared_ptr<PickMove> GameBoard::PickMoveFromDiscard() const {
  return FirstMove<PickMove>(PossibleMoves(), PicksFrom(PickMoveSource::Discard));
}

std::shared_ptr<DiscardMove> GameBoard::DiscardMoveWithCard(const PlayingCard& card) const {
  return FirstMove<DiscardMove>(PossibleMoves(), Concerns(card));
}

// Searches picks and discards alike, so the result depends on the stage: a widow card gives its
// pick, a card in the hand its discard.
std::shared_ptr<CardMove> GameBoard::MoveForCard(const PlayingCard& card) const {
  return FirstMove<CardMove>(PossibleMoves(), Concerns(card));
}

std::shared_ptr<PickMove> GameBoard::CreatePickMoveFromDeck() const {
  // The last card is the top of the pile, the one that CanApplyMove accepts.
  return std::make_shared<PickMove>(CurrentPlayerId(), PickMoveSource::Deck, Deck().GetLastCard());
}

std::shared_ptr<PickMove> GameBoard::CreatePickMoveFromDiscard() const {
  return std::make_shared<PickMove>(CurrentPlayerId(), PickMoveSource::Discard,
                                    DiscardPile().GetLastCard());
}

std::shared_ptr<PickMove> GameBoard::CreatePickMoveFromWidow(CardPtr card) const {
  return std::make_shared<PickMove>(CurrentPlayerId(), PickMoveSource::Widow, std::move(card));
}

std::shared_ptr<PickMove> GameBoard::CreatePickMoveForSwitch(PickMoveSource source,
                                                             CardPtr card) const {
  return std::make_shared<PickMove>(CurrentPlayerId(), source, std::move(card));
}

std::shared_ptr<DiscardMove> GameBoard::CreateDiscardMoveWithCard(
    CardPtr card, DiscardDestination destination) const {
  return std::make_shared<DiscardMove>(CurrentPlayerId(), destination, std::move(card));
}

std::shared_ptr<KnockMove> GameBoard::CreateKnockMove() const {
  return std::make_shared<tarnwick::KnockMove>(CurrentPlayerId());
}

std::shared_ptr<StandMove> GameBoard::CreateStandMove() const {
  return std::make_shared<StandMove>(CurrentPlayerId());
}

std::shared_ptr<JokerMove> GameBoard::CreateJokerMove() const {
  return std::make_shared<JokerMove>(CurrentPlayerId(), PlayingCard::NewPowerupJoker());
}

std::shared_ptr<HandSelectMove> GameBoard::CreateHandSelectMove(HandSelectSource source) const {
  return std::make_shared<HandSelectMove>(CurrentPlayerId(), source);
}

std::shared_ptr<SwapMove> GameBoard::CreateSwapMove(HandSelectSource source) const {
  return std::make_shared<SwapMove>(CurrentPlayerId(), source);
}

std::shared_ptr<RefreshMove> GameBoard::CreateRefreshMove(HandSelectSource source,
                                                          bool faceUp) const {
  return std::make_shared<RefreshMove>(CurrentPlayerId(), source, faceUp);
}

std::shared_ptr<GameOverMove> GameBoard::CreateGameOverMove() const {
  // Once the game is over the current seat is kNoSeat, and that is what CanApplyMove expects in
  // this move.
  return std::make_shared<tarnwick::GameOverMove>(CurrentPlayerId());
}

std::shared_ptr<EndRoundMove> GameBoard::CreateEndRoundMove() const {
  // Uses the local seat because the end of a round is nobody's turn. The outcome is filled in when
  // the move is applied.
  return std::make_shared<tarnwick::EndRoundMove>(MyPlayerId());
}

}  // namespace tarnwick
