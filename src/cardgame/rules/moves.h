// The moves: plain records of everything that can change a game.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe/enum.hpp>
#include <sigc++/signal.h>

#include "cardgame/cards/card_collection.h"

namespace tarnwick {

enum class MoveType {
  Deal,
  Knock,
  Pick,
  Discard,
  EndRound,
  Stand,
  GameOver,
  Joker,
  HandSelect,
  Swap,
  Refresh
};
BOOST_DESCRIBE_ENUM(MoveType, Deal, Knock, Pick, Discard, EndRound, Stand, GameOver, Joker,
                    HandSelect, Swap, Refresh)

enum class PickMoveSource { Discard, Deck, Widow, Left, Right };
BOOST_DESCRIBE_ENUM(PickMoveSource, Discard, Deck, Widow, Left, Right)

enum class DiscardDestination { Discard, Widow, Left, Right };
BOOST_DESCRIBE_ENUM(DiscardDestination, Discard, Widow, Left, Right)

enum class HandSelectSource { Left, Right };
BOOST_DESCRIBE_ENUM(HandSelectSource, Left, Right)

enum class EndRoundType { Knock, Mornel, OutOfCards };
BOOST_DESCRIBE_ENUM(EndRoundType, Knock, Mornel, OutOfCards)

struct Move {
  virtual ~Move() = default;

  // This move as a T, or null when it is of another kind.
  template <std::derived_from<Move> T>
  T* As() {
    return dynamic_cast<T*>(this);
  }
  template <std::derived_from<Move> T>
  const T* As() const {
    return dynamic_cast<const T*>(this);
  }

  const MoveType moveType;
  // The acting seat.
  int player;

 protected:
  Move(MoveType type, int seat) : moveType(type), player(seat) {}
  Move(const Move&) = default;
};

using MovePtr = std::shared_ptr<Move>;
// Hands a chosen move to whoever applies it. The sender serves only to tell senders apart.
using ApplyMoveHandler = sigc::signal<void(const void* sender, MovePtr move)>;

struct CardMove : Move {
  // Null in a hand selection, a swap and a refresh.
  CardPtr card;

 protected:
  CardMove(MoveType type, int seat, CardPtr moved = {})
      : Move(type, seat), card(std::move(moved)) {}
};

struct PickMove final : CardMove {
  explicit PickMove(int seat = 0, PickMoveSource from = PickMoveSource::Discard, CardPtr taken = {})
      : CardMove(MoveType::Pick, seat, std::move(taken)), source(from) {}

  PickMoveSource source;
};

struct DiscardMove final : CardMove {
  explicit DiscardMove(int seat = 0, DiscardDestination to = DiscardDestination::Discard,
                       CardPtr given = {})
      : CardMove(MoveType::Discard, seat, std::move(given)), destination(to) {}

  DiscardDestination destination;
};

// Adds a power-up joker to the hand in place of the turn's pick.
struct JokerMove final : CardMove {
  explicit JokerMove(int seat = 0, CardPtr joker = {})
      : CardMove(MoveType::Joker, seat, std::move(joker)) {}
};

// The Switch dealer's first decision: Left takes the left table hand, Right keeps the dealt one.
struct HandSelectMove final : CardMove {
  explicit HandSelectMove(int seat = 0, HandSelectSource side = HandSelectSource::Left)
      : CardMove(MoveType::HandSelect, seat), source(side) {}

  HandSelectSource source;
};

// Exchanges the whole hand with a table hand.
struct SwapMove final : CardMove {
  explicit SwapMove(int seat = 0, HandSelectSource side = HandSelectSource::Left)
      : CardMove(MoveType::Swap, seat), source(side) {}

  HandSelectSource source;
};

// Replaces a table hand from the deck. Face up, it ends the turn.
struct RefreshMove final : CardMove {
  explicit RefreshMove(int seat = 0, HandSelectSource side = HandSelectSource::Left,
                       bool shown = false)
      : CardMove(MoveType::Refresh, seat), source(side), faceUp(shown) {}

  HandSelectSource source;
  bool faceUp;
  // The new cards, once the move has been applied.
  CardCollection hand;
};

struct DealMove final : Move {
  explicit DealMove(CardCollection stock = {}, int seat = 0)
      : Move(MoveType::Deal, seat), dealer(seat), deck(std::move(stock)) {}

  int dealer;
  // What is left after the deal.
  CardCollection deck;
  // The up-card; null in Switch.
  CardPtr discardCard;
  // One for each seat and then, in Switch, the left and the right table hand.
  std::vector<CardCollection> playerHands;
  CardCollection widow;
};

// Settles the round. Applying it fills in the outcome.
struct EndRoundMove final : Move {
  explicit EndRoundMove(int seat = 0) : Move(MoveType::EndRound, seat), knockPlayerId(seat) {}

  EndRoundType endType = EndRoundType::Knock;
  // The knocker or the seat that reached 31; still `player` when a knock cost other seats a token.
  int knockPlayerId;
  // What each of `lostPlayers` lost.
  int tokenCount = 1;
  std::vector<int> lostPlayers;
  // What each seat gained in Banking and NoElimination.
  std::vector<int> playerPoints;
};

struct KnockMove final : Move {
  explicit KnockMove(int seat = 0) : Move(MoveType::Knock, seat) {}
};

// Passes the last turn after another seat's knock.
struct StandMove final : Move {
  explicit StandMove(int seat = 0) : Move(MoveType::Stand, seat) {}
};

// Has the board record the game's statistics.
struct GameOverMove final : Move {
  explicit GameOverMove(int seat = 0) : Move(MoveType::GameOver, seat) {}
};

// Calls `visitor` with the move as its own kind, const if `move` is.
template <class Base, class Visitor>
  requires std::same_as<std::remove_const_t<Base>, Move>
decltype(auto) VisitMove(Base& move, Visitor&& visitor) {
  const auto visit = [&]<class Kind>(std::type_identity<Kind>) -> decltype(auto) {
    return visitor(static_cast<std::conditional_t<std::is_const_v<Base>, const Kind, Kind>&>(move));
  };
  // clang-format off
  switch (move.moveType) {
    case MoveType::Deal:       return visit(std::type_identity<DealMove>());
    case MoveType::Knock:      return visit(std::type_identity<KnockMove>());
    case MoveType::Pick:       return visit(std::type_identity<PickMove>());
    case MoveType::Discard:    return visit(std::type_identity<DiscardMove>());
    case MoveType::EndRound:   return visit(std::type_identity<EndRoundMove>());
    case MoveType::Stand:      return visit(std::type_identity<StandMove>());
    case MoveType::GameOver:   return visit(std::type_identity<GameOverMove>());
    case MoveType::Joker:      return visit(std::type_identity<JokerMove>());
    case MoveType::HandSelect: return visit(std::type_identity<HandSelectMove>());
    case MoveType::Swap:       return visit(std::type_identity<SwapMove>());
    case MoveType::Refresh:    return visit(std::type_identity<RefreshMove>());
  }
  // clang-format on
  throw std::logic_error("A move is of no known kind");
}

}  // namespace tarnwick
