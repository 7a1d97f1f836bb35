// Writing the saved form.
#include <optional>
#include <ranges>
#include <vector>

#include <nlohmann/json.hpp>

#include "cardgame/rules/board_json.h"
#include "cardgame/rules/saved_form.h"
#include "platform/core/typed_json.h"

namespace tarnwick {
namespace {

using SavedForm::kListTag;
using SavedForm::kTag;

// A class, so that the overloads find each other whatever their order.
struct Writer {
  // Numbers, flags and enumerations go through the JSON library's own conversion.
  template <class T>
    requires std::is_scalar_v<T>
  static Json Write(T value) {
    return value;
  }

  static Json Write(const std::string& text) { return text; }
  static Json Write(const CardId& id) { return CardIdToString(id); }
  // No card becomes null. Otherwise the card is written in full at each reference, and the reader
  // joins the copies again by id.
  static Json Write(const CardPtr& card) { return card ? Write(*card) : Json(); }
  // The move must not be null.
  static Json Write(const MovePtr& move) { return Write(*move); }

  static Json Write(const Move& move) {
    // A plain Move does not tell which members it has, so the visit leads to the concrete class,
    // and the tag follows from its type.
    return VisitMove(move, [](const auto& kind) {
      return WriteMembers(SavedForm::MoveTag(kind.moveType), kind);
    });
  }

  static Json Write(const SavedForm::CardData& data) {
    Json json = TypedJson::Object(kTag<SavedForm::CardData>);
    for (const auto& [key, text] : data) json[key] = text;
    return json;
  }

  static Json Write(const CardCollection& cards) {
    // The 1 is the number of members that follow, just as WriteMembers passes its count.
    Json json = TypedJson::Object(kTag<CardCollection>, 1);
    json["cards"] = WriteList(cards);
    return json;
  }

  static Json Write(const GameConfiguration& game) {
    Json json = TypedJson::Object(kTag<GameConfiguration>);
    json["type"] = game.Type();
    json["variant"] = game.Variant();
    json["difficulty"] = game.Difficulty();
    json["playerId"] = game.PlayerId();
    json["playerCount"] = game.PlayerCount();
    return json;
  }

  static Json Write(const KnownCards::PerSeat& lists) { return WriteList(lists); }

  template <class T>
  static Json Write(const std::vector<T>& list) {
    return WriteList(list);
  }

  template <class T>
  static Json Write(const std::optional<T>& value) {
    return value ? Write(*value) : Json();
  }

  template <class T>
  static Json Write(SavedForm::Nullable<T> member) {
    // An unset member is written as null, whatever its value holds.
    return member.unset ? Json() : Write(member.value);
  }

  template <SavedForm::Record T>
  static Json Write(const T& record) {
    return WriteMembers(kTag<T>, record);
  }

  template <class List>
  static Json WriteList(const List& list) {
    // Starting from an array makes an empty list come out as [] and not as null.
    Json values = Json::array();
    for (const auto& element : list) values.push_back(Write(element));
    // The tag comes from the element type, so the reader has to ask for the list with that same
    // type.
    return TypedJson::List(kListTag<std::ranges::range_value_t<List>>, std::move(values));
  }

  static Json WriteMembers(std::string_view tag, const auto& record) {
    std::size_t count = 0;
    // The first walk only counts, because the object is given its member count before any member
    // is added.
    SavedForm::Members(record, [&](std::string_view, const auto&) { ++count; });
    Json json = TypedJson::Object(tag, count);
    auto& members = json.get_ref<Json::object_t&>();
    SavedForm::Members(record, [&](std::string_view name, const auto& member) {
      // Appending straight to the underlying sequence keeps the members in the order of the list
      // and does not look for an existing key, so names must be unique within a record.
      members.emplace_back(name, Write(member));
    });
    return json;
  }
};

}  // namespace

// Possible moves that have been built are saved too, and reading checks them against a fresh list.
std::string BoardToJson(const GameBoard& board) { return WriteJson(Writer::Write(board.State())); }

// Reading a board compares moves by this text, so equal moves must always give equal text.
std::string MoveToJson(const Move& move) { return WriteJson(Writer::Write(move)); }

}  // namespace tarnwick
