// Doubles of the small services that a device's platform offers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/external/apple_sign_in.h"
#include "platform/external/attribution.h"
#include "platform/external/credential_store.h"
#include "platform/external/game_services.h"
#include "platform/external/watchdog.h"
#include "support/doubles/scripted.h"

namespace tarnwick {

// The fields are public for the test to set and read. Only the authentication is private, so it
// can come about in no other way than by a served Authenticate.
class ScriptedGameServices final : public GameServices, public Scripted {
 public:
  bool IsPresent() const override { return present; }
  void Authenticate(Reply<> reply) override;
  // Needs both a user and an authentication: setting `user` alone leaves this empty, and clearing
  // it afterwards empties it again.
  std::optional<User> LocalUser() const override { return authenticated_ ? user : std::nullopt; }
  void LoadAchievements(Reply<std::vector<Achievement>> reply) override;
  void ReportProgress(const std::string& achievementId, double progress, Reply<> reply) override;
  void LoadLeaderboard(const std::string& leaderboardId, Reply<Leaderboard> reply) override;
  void ReportScore(const std::string& leaderboardId, std::int64_t score, Reply<> reply) override;
  void ShowLeaderboards() override { ++leaderboardsShown; }

  bool present = true;
  // Without one the authentication fails.
  std::optional<User> user;
  // Serves both as the answer of LoadAchievements and as the log of ReportProgress, so entries a
  // test puts in beforehand come ahead of the reported ones.
  std::vector<Achievement> achievements;
  // Holds one score for each leaderboard id.
  std::map<std::string, std::int64_t> scores;
  int leaderboardsShown = 0;

 private:
  bool authenticated_ = false;
};

class ScriptedAppleSignIn final : public AppleSignIn, public Scripted {
 public:
  void SignIn(Reply<Identity> reply) override;

  // Without one the sign-in fails.
  std::optional<Identity> identity;
};

class MemoryCredentialStore final : public CredentialStore, public Scripted {
 public:
  using Secrets = std::map<std::string, std::string>;

  // The secrets outlive the game, as a keyring's do.
  explicit MemoryCredentialStore(std::shared_ptr<Secrets> secrets) : secrets_(std::move(secrets)) {}

  void Read(const std::string& name, Reply<Secret> reply) override;
  void Write(const std::string& name, const std::string& secret, Reply<> reply) override;
  void Erase(const std::string& name, Reply<> reply) override;

 private:
  // Shared with whoever made the store, so a second store built on the same map reads what the
  // first one wrote. It must point to a map, since each request that is carried out goes through
  // it.
  std::shared_ptr<Secrets> secrets_;
};

// Has no replies to give and so needs no Serve. Events are kept in the order they were sent,
// whether or not Start came first; a test that cares about that has to read `started` as well.
class RecordingAttribution final : public Attribution {
 public:
  void Initialize(const std::string& key, const std::string& id) override {
    developerKey = key;
    appId = id;
  }
  void Start() override { started = true; }
  void Send(const Event& event) override { events.push_back(event); }

  std::string developerKey;
  std::string appId;
  bool started = false;
  std::vector<Event> events;
};

// Keeps one list for the three calls instead of a counter for each, so a test can check their
// order too: a full run reads create, start, stop.
class RecordingWatchdog final : public Watchdog {
 public:
  void Create() override { calls.emplace_back("create"); }
  void Start() override { calls.emplace_back("start"); }
  void Stop() override { calls.emplace_back("stop"); }

  std::vector<std::string> calls;
};

}  // namespace tarnwick
