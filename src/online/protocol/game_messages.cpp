/*
 * Translates moves into room events and back. MoveMessage picks the Write overload for the move's
 * own type, which stores its values under text keys, and ReadMove uses the event code to choose
 * which keys to take out again through a Reader. Values are looked up by their exact type, so a
 * key written as an integer must also be read as one. Whatever is missing or malformed ends in a
 * DataError, before a move is returned.
 */
#include "online/protocol/game_messages.h"

#include <string>

#include "platform/core/enums.h"
#include "platform/core/text.h"

namespace tarnwick::Dunmere::Networking {
namespace {

// Four seats and the two table hands of Switch.
constexpr int kMostHands = 6;

// The first hand is "Hand-0". ReadDeal builds the same keys again from "Count".
std::string HandKey(std::size_t index) { return "Hand-" + std::to_string(index); }

// No card becomes empty text, which Reader::Card turns back into null.
std::string CardText(const CardPtr& card) { return card ? card->ToShortString() : std::string(); }

// The acting seat travels as text, unless the content says otherwise.
RoomEvent Message(EventCodes code, const Move& move, RoomEvent::Content content = {}) {
  // try_emplace leaves a "Player" that the caller already supplied. A knock by seat 1 therefore
  // carries the text "1", while a joker played by seat 1 carries the integer 1, which is how
  // ReadMove asks for it.
  content.try_emplace("Player", std::to_string(move.player));
  return MakeEvent(code, std::move(content));
}

RoomEvent Write(const DealMove& deal) {
  RoomEvent::Content content{{"Dealer", std::to_string(deal.dealer)},
                             {"Deck", deal.deck.ToShortString()},
                             {"Count", static_cast<int>(deal.playerHands.size())},
                             {"Widow", deal.widow.ToShortString()}};
  // Without a discard the key is left out altogether, and ReadDeal then does not read the widow
  // either.
  if (deal.discardCard) content["DiscardCard"] = CardText(deal.discardCard);
  for (std::size_t index = 0; index < deal.playerHands.size(); ++index) {
    content[HandKey(index)] = deal.playerHands[index].ToShortString();
  }
  return Message(EventCodes::Deal, deal, std::move(content));
}

// The short name tells which card it is but not its uniqueId, so that travels beside it. When
// there is a card, ReadPick insists on a readable "UID"; without one it ignores that key.
RoomEvent Write(const PickMove& pick) {
  return Message(EventCodes::Pick, pick,
                 {{"Source", Enums::Name(pick.source)},
                  {"Card", CardText(pick.card)},
                  {"UID", pick.card ? CardIdToString(pick.card->uniqueId) : std::string()}});
}

RoomEvent Write(const DiscardMove& discard) {
  return Message(
      EventCodes::Discard, discard,
      {{"Card", CardText(discard.card)}, {"Destination", static_cast<int>(discard.destination)}});
}

RoomEvent Write(const JokerMove& joker) {
  return Message(EventCodes::Joker, joker,
                 {{"Player", joker.player}, {"Card", CardText(joker.card)}});
}

RoomEvent Write(const KnockMove& knock) { return Message(EventCodes::Knock, knock); }

// ReadMove has no case for this code, so on the receiving side it gives null and no move is
// queued.
RoomEvent Write(const EndRoundMove& end) {
  return Message(EventCodes::EndRound, end,
                 {{"KnockPlayerId", std::to_string(end.knockPlayerId)},
                  {"TokenCount", std::to_string(end.tokenCount)},
                  {"Player", end.knockPlayerId}});
}

RoomEvent Write(const HandSelectMove& selection) {
  return Message(EventCodes::HandSelect, selection, {{"Source", Enums::Name(selection.source)}});
}

RoomEvent Write(const SwapMove& swap) {
  return Message(EventCodes::Swap, swap, {{"Source", Enums::Name(swap.source)}});
}

RoomEvent Write(const RefreshMove& refresh) {
  return Message(
      EventCodes::Refresh, refresh,
      {{"FaceUp", refresh.faceUp ? "True" : "False"}, {"Source", Enums::Name(refresh.source)}});
}

// Overload resolution falls back to this for any move type without a Write of its own, and
// MoveMessage then returns an empty optional. A new kind of move that lacks an overload still
// compiles but is silently not sent.
std::nullopt_t Write(const Move&) { return std::nullopt; }

// Reads a message's values. Its complaints name only the key, since the value is the peer's.
class Reader {
 public:
  // Only a reference to the content is kept, so the event must outlive the reader.
  explicit Reader(const RoomEvent& event) : content_(event.content) {}

  int Integer(const std::string& key) const { return Get<std::int32_t>(key); }
  int IntegerText(const std::string& key) const {
    return Checked(ParseInteger<int>(Get<std::string>(key)), key);
  }
  // Takes either form, so a deal's seats may come as 1 or "1". Text that is no number still
  // throws.
  int IntegerOrText(const std::string& key) const {
    return Find<std::int32_t>(key) ? Integer(key) : IntegerText(key);
  }

  // Capitals are ignored, so the "True" that a refresh sends is accepted; anything but true or
  // false throws.
  bool Flag(const std::string& key) const {
    const std::string text = ToLower(Get<std::string>(key));
    Require(text == "true" || text == "false", key);
    return text == "true";
  }

  template <class Enum>
  Enum Named(const std::string& key) const {
    // Parsing alone is not enough: the result must also be a defined enumerator.
    return Defined(Checked(Enums::TryParse<Enum>(Get<std::string>(key)), key), key);
  }

  template <class Enum>
  Enum Numbered(const std::string& key) const {
    return Defined(static_cast<Enum>(Integer(key)), key);
  }

  // Null when it is missing or empty.
  CardPtr Card(const std::string& key) const {
    // Only a missing key or empty text means no card. A value of another type makes Get throw.
    if (!content_.contains(key) || Get<std::string>(key).empty()) return nullptr;
    return RealCard(Get<std::string>(key), key);
  }

  // Unlike in Card, the key must exist, and empty text means an empty collection. One bad name
  // rejects the whole list.
  CardCollection Cards(const std::string& key) const {
    CardCollection cards;
    const std::string& text = Get<std::string>(key);
    if (text.empty()) return cards;
    for (const std::string_view name : Split(text, ',')) cards.AppendCard(RealCard(name, key));
    return cards;
  }

  CardId Identity(const std::string& key) const {
    return Checked(ParseCardId(Get<std::string>(key)), key);
  }

  static void Require(bool sound, const std::string& key) {
    if (!sound) throw DataError(key + " is missing or malformed");
  }

 private:
  // Null both for a missing key and for a value of another type, so Get reports the two alike.
  template <class T>
  const T* Find(const std::string& key) const {
    const auto entry = content_.find(key);
    return entry != content_.end() ? std::get_if<T>(&entry->second) : nullptr;
  }

  template <class T>
  const T& Get(const std::string& key) const {
    const T* value = Find<T>(key);
    Require(value != nullptr, key);
    return *value;
  }

  template <class T>
  static T Checked(std::optional<T> value, const std::string& key) {
    Require(value.has_value(), key);
    return *value;
  }

  template <class Enum>
  static Enum Defined(Enum value, const std::string& key) {
    Require(Enums::IsDefined(value), key);
    return value;
  }

  // The card is built first and then judged by turning it back into text. Only a name spelled
  // exactly as ToShortString would write it passes, so a stray space or another spelling of the
  // same card is refused.
  static CardPtr RealCard(std::string_view name, const std::string& key) {
    auto card = std::make_shared<PlayingCard>(name);
    Require((card->IsStandard() || card->IsPowerupJoker()) && card->ToShortString() == name, key);
    return card;
  }

  const RoomEvent::Content& content_;
};

MovePtr ReadDeal(const Reader& message) {
  auto deal = std::make_shared<DealMove>(message.Cards("Deck"), message.IntegerOrText("Player"));
  deal->dealer = message.IntegerOrText("Dealer");
  deal->discardCard = message.Card("DiscardCard");
  if (deal->discardCard) deal->widow = message.Cards("Widow");
  const int hands = message.Integer("Count");
  // The count is the peer's, so it is bounded before it drives the loop: -1 or 7 throws, while 6
  // reads "Hand-0" to "Hand-5".
  Reader::Require(hands >= 0 && hands <= kMostHands, "Count");
  for (int index = 0; index < hands; ++index) {
    deal->playerHands.push_back(message.Cards(HandKey(index)));
  }
  return deal;
}

MovePtr ReadPick(const Reader& message) {
  const CardPtr card = message.Card("Card");
  if (card) card->uniqueId = message.Identity("UID");
  return std::make_shared<PickMove>(message.IntegerText("Player"),
                                    message.Named<PickMoveSource>("Source"), card);
}

// The moves on table hands share a seat and a source. Further constructor arguments follow those
// two, as the face-up flag does for a refresh.
template <class Kind, class... More>
MovePtr ReadTableHandMove(const Reader& message, More... more) {
  return std::make_shared<Kind>(message.IntegerText("Player"),
                                message.Named<HandSelectSource>("Source"), more...);
}

}  // namespace

RoomEvent MakeEvent(EventCodes code, RoomEvent::Content content) {
  return {static_cast<std::uint8_t>(code), std::move(content)};
}

RoomEvent ConfigurationMessage(GameVariant variant) {
  return MakeEvent(EventCodes::Configuration, {{"Variant", Enums::Name(variant)}});
}

std::optional<RoomEvent> MoveMessage(const Move& move) {
  return VisitMove(move, [](const auto& kind) { return std::optional<RoomEvent>(Write(kind)); });
}

GameVariant ReadConfiguration(const RoomEvent& event) {
  return Reader(event).Named<GameVariant>("Variant");
}

MovePtr ReadMove(const RoomEvent& event) {
  const Reader message(event);
  // The enum has a fixed underlying type, so the cast is valid for any byte; a code without a case
  // reaches the default and gives null.
  switch (static_cast<EventCodes>(event.code)) {
    case EventCodes::Deal:
      return ReadDeal(message);
    case EventCodes::Pick:
      return ReadPick(message);
    case EventCodes::Discard:
      return std::make_shared<DiscardMove>(message.IntegerText("Player"),
                                           message.Numbered<DiscardDestination>("Destination"),
                                           message.Card("Card"));
    case EventCodes::Joker:
      return std::make_shared<JokerMove>(message.Integer("Player"), message.Card("Card"));
    case EventCodes::Knock:
      return std::make_shared<KnockMove>(message.IntegerText("Player"));
    case EventCodes::HandSelect:
      return ReadTableHandMove<HandSelectMove>(message);
    case EventCodes::Swap:
      return ReadTableHandMove<SwapMove>(message);
    case EventCodes::Refresh:
      return ReadTableHandMove<RefreshMove>(message, message.Flag("FaceUp"));
    default:
      return nullptr;
  }
}

}  // namespace tarnwick::Dunmere::Networking
