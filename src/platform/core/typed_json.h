// JSON in which every object, map and list names its type, so that a reader can rebuild the same
// kinds of values:
//   an object or a map  {"$type":"PlayerInfo","id":0,...}
//   a list              {"$type":"List<Int32>","$values":[1,2]}
// Numbers, texts, booleans and null are written bare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/enums.h"
#include "platform/core/json.h"

namespace tarnwick::TypedJson {

inline constexpr std::string_view kTypeKey = "$type";
inline constexpr std::string_view kValuesKey = "$values";

// An object or map that holds its tag alone; members follow in the order they are assigned. Growing
// copies the members so far, which `capacity` (how many are to come) avoids.
Json Object(std::string_view type, std::size_t capacity = 0);

// A list around `values`, which is a JSON array.
Json List(std::string_view type, Json values);

// A view of one value of a document, which must outlive it. Every operation that finds something
// other than it asks for throws a DataError that says where and why, and never quotes the value.
class Reader {
 public:
  // `path` is what the errors call this value.
  explicit Reader(const Json& value, std::string path = "document");
  explicit Reader(Json&& value, std::string path = {}) = delete;

  const Json& Value() const { return *value_; }
  bool IsNull() const;
  bool IsList() const;
  // The tag; empty for a value that has none.
  std::string_view Type() const;

  // This value, once it is known to carry the tag `type`.
  Reader As(std::string_view type) const;
  bool Has(std::string_view name) const;
  Reader operator[](std::string_view name) const;
  // The members of an object or map in their order, without the tag.
  std::vector<std::pair<std::string, Reader>> Members() const;
  // The elements of a list with the tag `type`.
  std::vector<Reader> Elements(std::string_view type) const;

  bool Bool() const;
  // The integers also accept a decimal text.
  int Int() const;
  std::int64_t Int64() const;
  double Number() const;
  const std::string& Text() const;

  // A named value of the enumeration, stored as its number.
  template <class T>
  T Enum() const {
    const auto value = static_cast<T>(Int());
    if (!Enums::IsDefined(value)) Fail("is out of range");
    return value;
  }

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  const Json* value_;
  std::string path_;
};

}  // namespace tarnwick::TypedJson
