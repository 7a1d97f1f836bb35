// The device's key-value store for integers and texts.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tarnwick {

// On its own this lives in memory; a subclass makes it last by overriding Save, Commit and
// OnChanged.
class Preferences {
 public:
  using Value = std::variant<int, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  virtual ~Preferences() = default;

  bool HasKey(std::string_view key) const { return entries_.contains(key); }
  // A key that is absent, or holds the other kind of value, reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  const Entries& All() const { return entries_; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);

  // Asks that this frame's changes be flushed to the disk when they are committed.
  virtual void Save() {}
  // Stores every change since the last commit, all or nothing. Called at the end of each frame.
  virtual void Commit() {}

 protected:
  void Restore(Entries entries) { entries_ = std::move(entries); }
  // Every write passes here, one that changes nothing too.
  virtual void Set(std::string_view key, Value value);
  virtual void OnChanged(std::string_view /*key*/) {}

 private:
  Entries entries_;
};

// The current runtime's store.
Preferences& Prefs();

}  // namespace tarnwick
