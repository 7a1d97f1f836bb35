// Reading the saved form. Nothing in the text is trusted.
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cardgame/rules/board_json.h"
#include "cardgame/rules/playable.h"
#include "cardgame/rules/saved_form.h"
#include "platform/core/typed_json.h"

namespace tarnwick {
namespace {

using SavedForm::kListTag;
using SavedForm::kTag;
using TypedJson::Reader;

// The concrete class must match the type, because Read then visits the move as that class to fill
// in its members. Null is left for a value outside the enumeration.
MovePtr NewMove(MoveType type) {
  // clang-format off
  switch (type) {
    case MoveType::Deal:       return std::make_shared<DealMove>();
    case MoveType::Knock:      return std::make_shared<KnockMove>();
    case MoveType::Pick:       return std::make_shared<PickMove>();
    case MoveType::Discard:    return std::make_shared<DiscardMove>();
    case MoveType::EndRound:   return std::make_shared<EndRoundMove>();
    case MoveType::Stand:      return std::make_shared<StandMove>();
    case MoveType::GameOver:   return std::make_shared<GameOverMove>();
    case MoveType::Joker:      return std::make_shared<JokerMove>();
    case MoveType::HandSelect: return std::make_shared<HandSelectMove>();
    case MoveType::Swap:       return std::make_shared<SwapMove>();
    case MoveType::Refresh:    return std::make_shared<RefreshMove>();
  }
  // clang-format on
  return nullptr;
}

GameConfiguration ReadConfiguration(const Reader& value) {
  // A configuration is built through its constructor, so its members are named here one by one.
  // The names must match those the writer uses.
  const Reader game = value.As(kTag<GameConfiguration>);
  return {game["type"].Enum<GameType>(), game["variant"].Enum<GameVariant>(),
          game["difficulty"].Enum<Difficulty>(), game["playerId"].Int(), game["playerCount"].Int()};
}

// Each Read overload handles one kind of member, and records recurse through ReadMembers. Use one
// reader per board: cards_ is what makes every reference to a card end in the same object.
class BoardReader {
 public:
  BoardState ReadBoard(const Reader& value) {
    // The state can't be constructed without a configuration, whose variant also sets up
    // knownCards, so this part is read ahead of the general pass over the members.
    BoardState state(ReadConfiguration(value.As(kTag<BoardState>)["configuration"]));
    Read(value, state);
    return state;
  }

 private:
  static void Read(const Reader& value, bool& flag) { flag = value.Bool(); }
  static void Read(const Reader& value, int& number) { number = value.Int(); }
  static void Read(const Reader& value, float& number) { number = value.Number(); }
  static void Read(const Reader& value, std::string& text) { text = value.Text(); }
  static void Read(const Reader& value, GameConfiguration& game) {
    game = ReadConfiguration(value);
  }
  // A move is made of its type, so that is read first.
  static void Read(const Reader& /*value*/, const MoveType& /*type*/) {}

  template <class T>
    requires(std::is_enum_v<T> && !std::is_const_v<T>)
  static void Read(const Reader& value, T& choice) {
    choice = value.Enum<T>();
  }

  static void Read(const Reader& value, CardId& id) {
    const auto parsed = ParseCardId(value.Text());
    if (!parsed) value.Fail("is not a GUID");
    id = *parsed;
  }

  static void Read(const Reader& value, SavedForm::CardData& data) {
    for (const auto& [key, text] : value.As(kTag<SavedForm::CardData>).Members()) {
      data[key] = text.Text();
    }
  }

  void Read(const Reader& value, CardPtr& card) {
    // Null leaves the pointer as it was, which is null in a fresh record.
    if (!value.IsNull()) card = ReadCard(value);
  }

  // A card is written wherever it is referred to. It reads back as the one object it was, so that
  // turning it over still shows everywhere.
  CardPtr ReadCard(const Reader& value) {
    // The empty id avoids generating one that the read replaces at once.
    const auto card = std::make_shared<PlayingCard>(Card{.uniqueId = {}});
    Read(value, *card);
    // The first card read under an id is kept, and its face state and other members count for all
    // later references.
    const CardPtr& first = cards_.try_emplace(card->uniqueId, card).first->second;
    // An id that comes back with another printed face does not join the first card. If it was the
    // 5 of hearts and is now the 9 of clubs, the second stays an object of its own.
    return first->IsSameCard(*card) ? first : card;
  }

  void Read(const Reader& value, CardCollection& cards) {
    for (const Reader& card : value.As(kTag<CardCollection>)["cards"].Elements(kListTag<CardPtr>)) {
      cards.AppendCard(ReadCard(card));
    }
  }

  void Read(const Reader& value, MovePtr& move) {
    move = NewMove(value["moveType"].Enum<MoveType>());
    // The expected tag depends on the move's type, so the move has to exist before its tag can be
    // checked.
    const Reader tagged = value.As(SavedForm::MoveTag(move->moveType));
    VisitMove(*move, [&](auto& kind) { this->ReadMembers(tagged, kind); });
  }

  void Read(const Reader& value, KnownCards::PerSeat& lists) {
    const std::vector<Reader> elements = value.Elements(kListTag<CardCollection>);
    // The count is checked before the loop indexes both lists by seat.
    if (elements.size() != lists.size()) value.Fail("is not one list for each seat");
    for (std::size_t seat = 0; seat < lists.size(); ++seat) Read(elements[seat], lists[seat]);
  }

  template <class T>
  void Read(const Reader& value, std::vector<T>& list) {
    // Each element is added in its default state and then filled in place, so a null card stays in
    // the list as a null pointer.
    for (const Reader& element : value.Elements(kListTag<T>)) Read(element, list.emplace_back());
  }

  template <class T>
  void Read(const Reader& value, std::optional<T>& optional) {
    // Null leaves the optional empty, which differs from an empty list: for the possible moves it
    // means not built yet.
    if (!value.IsNull()) Read(value, optional.emplace());
  }

  template <class T>
  void Read(const Reader& value, SavedForm::Nullable<T> member) {
    if (!value.IsNull()) Read(value, member.value);
  }

  template <SavedForm::Record T>
  void Read(const Reader& value, T& record) {
    ReadMembers(value.As(kTag<T>), record);
  }

  void ReadMembers(const Reader& value, auto& record) {
    // The writer walks the same Members list, so a member added there is both written and read
    // under one name.
    SavedForm::Members(
        record, [&](std::string_view name, auto&& member) { this->Read(value[name], member); });
  }

  std::map<CardId, CardPtr> cards_;
};

// The table and the computer player take moves from the list without checking them.
bool AreCachedMovesRight(BoardState state) {
  // The saved moves are taken out so that the board below works out its own list instead of
  // returning the saved one. A state without saved moves passes, as they are built when first
  // asked for.
  const auto cached = std::exchange(state.possibleMoves, std::nullopt);
  if (!cached) return true;
  const GameBoard board(std::move(state));
  if (board.Stage() == GameStage::Deal) {
    // The deal is not compared with a fresh list: one saved move that the board accepts is enough.
    return cached->size() == 1 && board.CanApplyMove(*cached->front());
  }
  const auto text = [](const MovePtr& move) { return MoveToJson(*move); };
  // Moves are separate objects, so they are compared by their saved text. The count and the order
  // must agree too; the right moves in another order are refused.
  return std::ranges::equal(*cached, board.PossibleMoves(), {}, text, text);
}

}  // namespace

std::shared_ptr<GameBoard> BoardFromJson(std::string_view text, BoardHost* host) {
  const Json document = ParseJson(text);
  BoardState state = BoardReader().ReadBoard(Reader(document, "board"));
  // This has to come before the moves are checked, because that check sets up a board from the
  // state and asks it for its moves. The check gets a copy, and the original goes into the
  // returned board.
  RequirePlayable(state);
  if (!AreCachedMovesRight(state)) throw DataError("The board's moves are not the legal ones");
  return std::make_shared<GameBoard>(std::move(state), host);
}

}  // namespace tarnwick
