/*
 * Builds tagged JSON and reads it back with checks. Object and List put the type tag first. A
 * Reader then walks the document, and each step down yields a new Reader that points into the same
 * document and carries a longer path. The value getters test the stored kind before they fetch,
 * and failures meet in Fail, which puts that path in front of the reason.
 */
#include "platform/core/typed_json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/text.h"

namespace tarnwick::TypedJson {

Json Object(std::string_view type, std::size_t capacity) {
  Json object(Json::value_t::object);
  auto& members = object.get_ref<Json::object_t&>();
  // One slot more than the caller's count, for the tag: a list asks for 1 and gets room for 2.
  members.reserve(capacity + 1);
  members.emplace_back(kTypeKey, type);
  return object;
}

Json List(std::string_view type, Json values) {
  Json list = Object(type, 1);
  list[kValuesKey] = std::move(values);
  return list;
}

Reader::Reader(const Json& value, std::string path) : value_(&value), path_(std::move(path)) {}

bool Reader::IsNull() const { return value_->is_null(); }

bool Reader::IsList() const { return Has(kValuesKey) && value_->at(kValuesKey).is_array(); }

std::string_view Reader::Type() const {
  const auto tag = value_->find(kTypeKey);
  // Looking for a member in a number, text or null finds nothing, so such values come out as
  // untagged instead of throwing.
  if (tag == value_->end() || !tag->is_string()) return {};
  return tag->get_ref<const std::string&>();
}

Reader Reader::As(std::string_view type) const {
  if (Type() != type) Fail(fmt::format("is not of type {}", type));
  return *this;
}

bool Reader::Has(std::string_view name) const { return value_->contains(name); }

Reader Reader::operator[](std::string_view name) const {
  const auto member = value_->find(name);
  if (member == value_->end()) Fail(fmt::format("has no member {}", name));
  return Reader(*member, fmt::format("{}.{}", path_, name));
}

std::vector<std::pair<std::string, Reader>> Reader::Members() const {
  if (!value_->is_object() || IsList()) Fail("is not an object");
  std::vector<std::pair<std::string, Reader>> members;
  for (const auto& [name, value] : value_->get_ref<const Json::object_t&>()) {
    if (name != kTypeKey) members.emplace_back(name, Reader(value, path_ + "." + name));
  }
  return members;
}

std::vector<Reader> Reader::Elements(std::string_view type) const {
  if (!As(type).IsList()) Fail("is not a list");
  std::vector<Reader> elements;
  for (const Json& element : value_->at(kValuesKey)) {
    // The size before insertion is the index, so the first element of document.cards is called
    // document.cards[0].
    elements.emplace_back(element, fmt::format("{}[{}]", path_, elements.size()));
  }
  return elements;
}

bool Reader::Bool() const {
  if (!value_->is_boolean()) Fail("is not a boolean");
  return value_->get<bool>();
}

int Reader::Int() const {
  const std::int64_t number = Int64();
  if (!std::in_range<int>(number)) Fail("is out of range");
  return static_cast<int>(number);
}

std::int64_t Reader::Int64() const {
  if (value_->is_string()) {
    // A text that is no whole decimal number, such as 12a, falls through and fails as not an
    // integer.
    if (const auto number = ParseInteger<std::int64_t>(Text())) return *number;
  }
  if (!value_->is_number_integer()) Fail("is not an integer");
  // Integers above 9223372036854775807 are stored unsigned and would turn negative in the
  // conversion below.
  if (value_->is_number_unsigned() && !std::in_range<std::int64_t>(value_->get<std::uint64_t>())) {
    Fail("is out of range");
  }
  return value_->get<std::int64_t>();
}

double Reader::Number() const {
  if (!value_->is_number()) Fail("is not a number");
  return value_->get<double>();
}

const std::string& Reader::Text() const {
  if (!value_->is_string()) Fail("is not a text");
  return value_->get_ref<const std::string&>();
}

void Reader::Fail(std::string_view reason) const {
  throw DataError(fmt::format("{} {}", path_, reason));
}

}  // namespace tarnwick::TypedJson
