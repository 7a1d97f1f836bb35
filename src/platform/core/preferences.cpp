/*
 * Looks up and changes the entries held in memory. OnChanged is called after an entry has really
 * changed, which lets a subclass track what it must store.
 */
#include "platform/core/preferences.h"

#include "platform/core/runtime.h"

namespace tarnwick {
namespace {

// An absent key and a value of the other type both give null, so the getters need a single test.
template <class T>
const T* Find(const Preferences::Entries& entries, std::string_view key) {
  const auto entry = entries.find(key);
  return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(entries_, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(entries_, key);
  return value ? *value : std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
  if (entries_.erase(std::string(key)) > 0) OnChanged(key);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto entry = entries_.find(key);
  // The kind counts as well as the content: replacing the integer 1 with the text "1" is a change.
  if (entry != entries_.end() && entry->second == value) return;
  entries_.insert_or_assign(std::string(key), std::move(value));
  OnChanged(key);
}

Preferences& Prefs() { return Runtime::Current().GetPreferences(); }

}  // namespace tarnwick
