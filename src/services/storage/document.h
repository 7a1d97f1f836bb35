// The values that local documents are made of, and their typed JSON.
#pragma once

#include <concepts>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tarnwick {

class StoredValue;
using StoredList = std::vector<StoredValue>;

// A map from text to value that keeps the order of arrival. A reference to a value lasts until
// that value is replaced or erased.
class Document {
 public:
  struct Entry;

  bool operator==(const Document& other) const;

  bool IsEmpty() const { return entries_.empty(); }
  bool Contains(std::string_view key) const;
  // The null value for a key that is absent.
  const StoredValue& Get(std::string_view key) const;
  // The map under the key; an empty one takes the place of anything else.
  Document& Child(std::string_view key);

  void Set(std::string_view key, StoredValue value);
  void Erase(std::string_view key);
  void Clear();

  std::list<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::list<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  friend class StoredValue;

  StoredValue& Slot(std::string_view key);

  std::list<Entry> entries_;
};

// Stored data may be damaged, so every reading gives none, or an empty container, for a value that
// cannot be taken that way.
class StoredValue {
 public:
  StoredValue() = default;
  StoredValue(bool value) : value_(value) {}
  template <std::signed_integral T>
  StoredValue(T value) : value_(std::int64_t{value}) {}
  StoredValue(double value) : value_(value) {}
  StoredValue(std::string value) : value_(std::move(value)) {}
  StoredValue(std::string_view value) : value_(std::string(value)) {}
  StoredValue(const char* value) : value_(std::string(value)) {}
  StoredValue(StoredList value) : value_(std::move(value)) {}
  StoredValue(Document value) : value_(std::move(value)) {}

  // Throws DataError when the text is malformed.
  static StoredValue FromJson(std::string_view text);
  std::string ToJson() const;

  bool operator==(const StoredValue& other) const;

  bool HasValue() const { return value_.index() != 0; }
  bool IsMap() const { return std::holds_alternative<Document>(value_); }
  bool IsList() const { return std::holds_alternative<StoredList>(value_); }

  std::optional<bool> Bool() const;
  // The numbers also accept a decimal text.
  std::optional<int> Int() const;
  std::optional<std::int64_t> Int64() const;
  std::optional<double> Number() const;
  std::optional<std::string> Text() const;
  const StoredList& List() const;
  const Document& Map() const;

 private:
  friend class Document;
  friend struct StoredValueJson;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, StoredList, Document>
      value_;
};

struct Document::Entry {
  bool operator==(const Entry&) const = default;

  std::string key;
  StoredValue value;
};

// None unless the whole text is a finite number with a decimal point, whatever the locale.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace tarnwick
