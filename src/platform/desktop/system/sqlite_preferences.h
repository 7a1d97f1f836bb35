// Preferences that last, in an SQLite file. Each commit is one transaction, so a killed game never
// leaves half a change. Trouble with the disk is logged, and the game plays on from memory.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/core/log.h"
#include "platform/core/preferences.h"

namespace tarnwick {

class SqlitePreferences final : public Preferences {
 public:
  // A damaged file is set aside under another name, and the store starts empty.
  SqlitePreferences(std::filesystem::path file, LogSink& log);
  ~SqlitePreferences() override;

  void Save() override;
  void Commit() override;

 private:
  class Database;

  void OnChanged(std::string_view key) override;
  void Open();
  void ReadWithoutWriting();
  void SetAside();
  void Write();

  std::filesystem::path file_;
  LogSink& log_;
  std::unique_ptr<Database> database_;
  std::set<std::string, std::less<>> changed_;
  bool commitDue_ = false;
  bool flushDue_ = false;
  bool unflushed_ = false;
  bool failing_ = false;
};

}  // namespace tarnwick
