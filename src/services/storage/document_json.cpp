/*
 * Turns a StoredValue into typed JSON text and back. FromJson parses the text and passes the tree
 * to Read, which chooses by the kind of JSON and comes back to itself through ReadList and ReadMap
 * for nested values. ToJson goes the other way: Write visits the variant, and the list and map
 * overloads call Write again for their members.
 */
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/core/typed_json.h"
#include "services/storage/document.h"

namespace tarnwick {

// Reads plain JSON as well as typed.
struct StoredValueJson {
  // A plain list is written back as two levels. Whatever lies deeper than this reads as null, or it
  // could make the whole document too deep to be read the next time.
  static constexpr int kMaxDepth = 16;

  static StoredValue Read(const Json& json, int depth = 0) {
    if (depth > kMaxDepth) return {};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number()) return ReadNumber(json);
    if (json.is_array()) return ReadList(json, depth);
    if (!json.is_object()) return {};
    // The object around a typed list and the array inside it count as one level: at depth 3, the
    // elements are read at depth 4, just as those of a plain list are.
    return TypedJson::Reader(json).IsList() ? ReadList(json.at(TypedJson::kValuesKey), depth)
                                            : ReadMap(json, depth);
  }

  static StoredValue ReadNumber(const Json& json) {
    // An unsigned 9223372036854775808 is one more than int64 holds, so it becomes a double and
    // loses precision rather than wrapping to a negative number.
    const bool tooLarge =
        json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
    if (json.is_number_float() || tooLarge) return json.get<double>();
    return json.get<std::int64_t>();
  }

  static StoredValue ReadList(const Json& json, int depth) {
    StoredList list;
    for (const Json& element : json) list.push_back(Read(element, depth + 1));
    return list;
  }

  static StoredValue ReadMap(const Json& json, int depth) {
    Document map;
    for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
      // The type mark is not data. Kept as an entry, it would show up as a member of the map.
      if (key != TypedJson::kTypeKey) map.Set(key, Read(member, depth + 1));
    }
    return map;
  }

  static Json Write(const StoredValue& value) {
    return std::visit(StoredValueJson(), value.value_);
  }

  Json operator()(std::monostate /*none*/) const { return nullptr; }
  Json operator()(const auto& scalar) const { return scalar; }

  Json operator()(const StoredList& list) const {
    Json values = Json::array();
    for (const StoredValue& element : list) values.push_back(Write(element));
    return TypedJson::List("List", std::move(values));
  }

  Json operator()(const Document& map) const {
    Json object = TypedJson::Object("Map", std::distance(map.begin(), map.end()));
    for (const auto& [key, member] : map) object[key] = Write(member);
    return object;
  }
};

StoredValue StoredValue::FromJson(std::string_view text) {
  return StoredValueJson::Read(ParseJson(text));
}

std::string StoredValue::ToJson() const { return WriteJson(StoredValueJson::Write(*this)); }

}  // namespace tarnwick
