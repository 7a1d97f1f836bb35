/*
 * Implements a document as a list of keyed entries searched from the front, and the typed reading
 * of its values. Reads do not throw on a missing key or a wrong kind: they give nullopt or a
 * shared empty object. Every write goes through Slot, which keeps each key unique.
 */
#include "services/storage/document.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/text.h"

namespace tarnwick {

bool Document::operator==(const Document& other) const { return entries_ == other.entries_; }

bool Document::Contains(std::string_view key) const {
  return std::ranges::find(entries_, key, &Entry::key) != entries_.end();
}

// A missing key reads like one set to a default value; Contains tells them apart. Do not keep the
// reference across a change to the document.
const StoredValue& Document::Get(std::string_view key) const {
  static const StoredValue kNull;
  const auto entry = std::ranges::find(entries_, key, &Entry::key);
  return entry == entries_.end() ? kNull : entry->value;
}

// Whatever is under the key, if not a map, is replaced by an empty one and lost.
Document& Document::Child(std::string_view key) {
  StoredValue& value = Slot(key);
  if (!value.IsMap()) value = Document();
  return std::get<Document>(value.value_);
}

void Document::Set(std::string_view key, StoredValue value) { Slot(key) = std::move(value); }

void Document::Erase(std::string_view key) {
  const auto entry = std::ranges::find(entries_, key, &Entry::key);
  if (entry != entries_.end()) entries_.erase(entry);
}

void Document::Clear() { entries_.clear(); }

StoredValue& Document::Slot(std::string_view key) {
  const auto entry = std::ranges::find(entries_, key, &Entry::key);
  if (entry != entries_.end()) return entry->value;
  // Adding may move the other entries, so references taken earlier must not be used afterwards.
  entries_.push_back({std::string(key), {}});
  return entries_.back().value;
}

bool StoredValue::operator==(const StoredValue& other) const { return value_ == other.value_; }

std::optional<bool> StoredValue::Bool() const {
  const bool* value = std::get_if<bool>(&value_);
  return value ? std::optional(*value) : std::nullopt;
}

std::optional<int> StoredValue::Int() const {
  const auto value = Int64();
  // Out of range gives nothing rather than a cut-off number: 3000000000 is none here but can be
  // read with Int64.
  if (!value || !std::in_range<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<std::int64_t> StoredValue::Int64() const {
  if (const auto* value = std::get_if<std::int64_t>(&value_)) return *value;
  const auto* text = std::get_if<std::string>(&value_);
  // The text "42" reads as 42, but a stored double gives none, even 2.0.
  return text ? ParseInteger<std::int64_t>(*text) : std::nullopt;
}

std::optional<double> StoredValue::Number() const {
  if (const auto* value = std::get_if<double>(&value_)) return *value;
  if (const auto* value = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*value);
  const auto* text = std::get_if<std::string>(&value_);
  return text ? ParseNumber(*text) : std::nullopt;
}

// Numbers are not turned into text, although text may be read as a number.
std::optional<std::string> StoredValue::Text() const {
  const auto* text = std::get_if<std::string>(&value_);
  return text ? std::optional(*text) : std::nullopt;
}

const StoredList& StoredValue::List() const {
  static const StoredList kEmpty;
  return IsList() ? std::get<StoredList>(value_) : kEmpty;
}

const Document& StoredValue::Map() const {
  static const Document kEmpty;
  return IsMap() ? std::get<Document>(value_) : kEmpty;
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const char* const end = std::to_address(text.end());
  const auto [stop, error] = std::from_chars(std::to_address(text.begin()), end, value);
  // The whole text must be one finite number: an empty text, "1.5x", "inf" and "1e999" all give
  // none.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace tarnwick
