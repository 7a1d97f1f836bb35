// Preferences that last, in an SQLite file. Each commit is one transaction, so a killed game never
// leaves half a change. Trouble with the disk is logged, and the game plays on from memory, which
// holds everything: a file damaged or removed while the game runs is set aside and written afresh,
// and a write refused for want of space or permission is tried again at later commits.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/core/log.h"
#include "platform/core/preferences.h"

namespace tarnwick {

class SqlitePreferences final : public Preferences {
 public:
  // A damaged file is set aside under another name, and the store starts empty.
  SqlitePreferences(std::filesystem::path file, LogSink& log);
  // A file that was damaged since the last commit is written afresh here too.
  ~SqlitePreferences() override;

  void Save() override;
  void Commit() override;

 private:
  class Database;

  // Whatever tells whether somebody else has written, moved or removed the file.
  struct Stamp {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0, modified = 0;
    bool operator==(const Stamp&) const = default;
  };

  // Failing commits are tried again at once after a change, else after this many.
  static constexpr int kRetryEvery = 30;

  void OnChanged(std::string_view key) override;
  std::unique_ptr<Database> Connect() const;
  void Open();
  void Reconnect();
  void ReadWithoutWriting();
  void SetAside();
  void Attempt();
  void Write();
  void Failed(const std::exception& error);
  std::optional<Stamp> StampOfFile() const;

  std::filesystem::path file_;
  LogSink& log_;
  std::unique_ptr<Database> database_;
  std::set<std::string, std::less<>> changed_;
  bool commitDue_ = false;
  bool flushDue_ = false;
  bool unflushed_ = false;
  bool failing_ = false;
  bool damaged_ = false;
  bool unreadFile_ = false;
  int retryIn_ = 0;
  std::optional<Stamp> stamp_;
};

}  // namespace tarnwick
