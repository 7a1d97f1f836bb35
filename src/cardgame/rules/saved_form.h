// The saved form of a board: for each type its tag, and its members in the order they are written.
// Writing and reading both follow these lists, so they cannot drift apart.
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "cardgame/rules/board_state.h"
#include "platform/core/enums.h"

namespace tarnwick::SavedForm {

using CardData = std::map<std::string, std::string>;

// clang-format off
template <class T> inline constexpr std::string_view kTag;
// A tag need not match the C++ name, as here, so renaming a type should leave its tag alone.
template <> inline constexpr std::string_view kTag<BoardState> = "GameBoard";
template <> inline constexpr std::string_view kTag<GameConfiguration> = "GameConfiguration";
template <> inline constexpr std::string_view kTag<PlayerInfo> = "PlayerInfo";
template <> inline constexpr std::string_view kTag<KnownCards> = "KnownCards";
template <> inline constexpr std::string_view kTag<CardCollection> = "CardCollection";
template <> inline constexpr std::string_view kTag<PlayingCard> = "PlayingCard";
template <> inline constexpr std::string_view kTag<CardData> = "Map<String,String>";

// Lists are tagged by their element, not their container: the fixed array of hands in KnownCards
// and the vector of hands in a deal share one tag.
template <class Element> inline constexpr std::string_view kListTag;
template <> inline constexpr std::string_view kListTag<int> = "List<Int32>";
template <> inline constexpr std::string_view kListTag<PlayerInfo> = "List<PlayerInfo>";
template <> inline constexpr std::string_view kListTag<CardCollection> = "List<CardCollection>";
template <> inline constexpr std::string_view kListTag<CardPtr> = "List<PlayingCard>";
// All kinds of move share this list tag. The kind shows in each move's own tag, which MoveTag
// builds: MoveType::Pick gives "PickMove".
template <> inline constexpr std::string_view kListTag<MovePtr> = "List<Move>";
// clang-format on

inline std::string MoveTag(MoveType type) { return Enums::Name(type) + "Move"; }

// T, const or not.
template <class Given, class T>
concept A = std::derived_from<std::remove_const_t<Given>, T>;

// A member that is written as null while it is `unset`, and left empty when null is read.
template <class T>
struct Nullable {
  // Refers to the member itself and copies nothing, so it must not outlive the record.
  T& value;
  bool unset;
};
// Lets T be deduced from the member, as a const type when the record is const.
template <class T>
Nullable(T&, bool) -> Nullable<T>;

// The reference keeps the constness of the card: a const card shows its members read-only for
// writing, and a mutable one lets the visitor fill them in. The same holds for the other lists.
// The order of the calls is the order in the saved form, so moving a line changes that form.
void Members(A<PlayingCard> auto& card, auto&& visit) {
  visit("currentState", card.currentState);
  visit("uniqueId", card.uniqueId);
  visit("type", card.type);
  visit("rank", card.rank);
  visit("suit", card.suit);
  visit("group", card.group);
  visit("played", card.played);
  visit("data", card.data);
}

void Members(A<PlayerInfo> auto& player, auto&& visit) {
  visit("id", player.id);
  visit("type", player.type);
  visit("name", Nullable{player.name, player.name.empty()});
  visit("score", player.score);
  visit("tokenCount", player.tokenCount);
  visit("lostTokenCount", player.lostTokenCount);
  visit("hand", player.hand);
  visit("gameScore", player.gameScore);
}

void Members(A<KnownCards> auto& known, auto&& visit) {
  visit("playerHands", known.playerHands);
  visit("discardedCards", known.discardedCards);
  visit("cardsLeft", known.cardsLeft);
  visit("variant", known.variant);
}

// Needs the move as its own kind, as VisitMove supplies it, because the members are chosen at
// compile time. Given a plain Move it would visit just the first two. A RefreshMove yields
// moveType, player, card, source, faceUp and hand, in that order.
template <A<Move> Kind>
void Members(Kind& move, auto&& visit) {
  // This field is const even in a mutable move, so a visitor that reads cannot assign it; the move
  // must already have been built as the right kind.
  visit("moveType", move.moveType);
  visit("player", move.player);
  if constexpr (A<Kind, CardMove>) visit("card", move.card);
  // Chosen by the field and not by the type, so a new kind of move with a `source` is covered
  // without a change here.
  if constexpr (requires { move.source; }) visit("source", move.source);
  if constexpr (A<Kind, DiscardMove>) {
    visit("destination", move.destination);
  } else if constexpr (A<Kind, RefreshMove>) {
    visit("faceUp", move.faceUp);
    visit("hand", move.hand);
  } else if constexpr (A<Kind, DealMove>) {
    visit("dealer", move.dealer);
    visit("deck", move.deck);
    visit("discardCard", move.discardCard);
    visit("playerHands", move.playerHands);
    visit("widow", move.widow);
  } else if constexpr (A<Kind, EndRoundMove>) {
    visit("endType", move.endType);
    visit("knockPlayerId", move.knockPlayerId);
    visit("tokenCount", move.tokenCount);
    visit("lostPlayers", move.lostPlayers);
    visit("playerPoints", move.playerPoints);
  }
}

void Members(A<BoardState> auto& board, auto&& visit) {
  visit("players", board.players);
  visit("configuration", board.configuration);
  visit("gameStage", board.gameStage);
  visit("currentPlayerId", board.currentPlayerId);
  visit("knockPlayer", board.knockPlayer);
  visit("hasKnock", board.hasKnock);
  visit("pickedDiscard", board.pickedDiscard);
  visit("lastDealer", board.lastDealer);
  // Only a deck that is empty before there has been a dealer is written as null. One that runs out
  // later is written as an empty collection, which keeps the two cases apart.
  visit("deck", Nullable{board.deck, board.lastDealer == kNoSeat && board.deck.IsEmpty()});
  visit("discardPile", board.discardPile);
  visit("widow", board.widow);
  visit("leftHand", board.leftHand);
  visit("rightHand", board.rightHand);
  visit("roundCount", board.roundCount);
  visit("pickedDiscardCard", board.pickedDiscardCard);
  visit("statsSubmitted", board.statsSubmitted);
  visit("powerupEnabled", board.powerupEnabled);
  visit("possibleMoves", board.possibleMoves);
  visit("isForfeit", board.isForfeit);
  visit("handCount", board.handCount);
  visit("knownCards", board.knownCards);
  visit("tokenPot", board.tokenPot);
  visit("hasRefreshed", board.hasRefreshed);
  visit("usedOnlineJoker", board.usedOnlineJoker);
  visit("canRecordExperience", board.canRecordExperience);
}

// The types whose list can be visited without further questions. Moves are left out because their
// kind has to be found first, and GameConfiguration and CardCollection because they have a tag
// here but no list.
template <class T>
concept Record = A<T, PlayingCard> || A<T, PlayerInfo> || A<T, KnownCards> || A<T, BoardState>;

}  // namespace tarnwick::SavedForm
