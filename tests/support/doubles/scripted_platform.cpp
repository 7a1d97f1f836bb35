/*
 * Answers the requests of the game services, of Apple sign-in and of the credential store from
 * values held in memory. Each method gives Serve a name, the caller's reply and a lambda that
 * produces the result, so state changes when that lambda runs and not before. What the report
 * methods and Write store is what the matching loads and Read find later.
 */
#include "support/doubles/scripted_platform.h"

namespace tarnwick {

void ScriptedGameServices::Authenticate(Reply<> reply) {
  Serve("Authenticate", reply, [this]() -> Result<> {
    if (!user) return Refusal("Game services are not available on this device");
    authenticated_ = true;
    return Done();
  });
}

void ScriptedGameServices::LoadAchievements(Reply<std::vector<Achievement>> reply) {
  Serve("LoadAchievements", reply, [this] { return achievements; });
}

void ScriptedGameServices::ReportProgress(const std::string& achievementId, double progress,
                                          Reply<> reply) {
  Serve("ReportProgress", reply, [&] {
    // Appends without looking for the id: reports of 50 and then 100 for one achievement leave two
    // entries, in that order.
    achievements.push_back({achievementId, progress});
    return Done();
  });
}

void ScriptedGameServices::LoadLeaderboard(const std::string& leaderboardId,
                                           Reply<Leaderboard> reply) {
  // Indexing adds an unknown leaderboard with score 0, so loading one without a score succeeds and
  // leaves an entry in `scores`.
  Serve("LoadLeaderboard", reply, [&] { return Leaderboard{scores[leaderboardId]}; });
}

void ScriptedGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                       Reply<> reply) {
  Serve("ReportScore", reply, [&] {
    // The latest score replaces the earlier one even if it is lower: 900 and then 400 leaves 400.
    scores[leaderboardId] = score;
    return Done();
  });
}

void ScriptedAppleSignIn::SignIn(Reply<Identity> reply) {
  Serve("SignIn", reply, [this]() -> Result<Identity> {
    if (!identity) return Refusal("Apple sign-in is not available on this device");
    return *identity;
  });
}

void MemoryCredentialStore::Read(const std::string& name, Reply<Secret> reply) {
  // at() throws for a missing name, so contains() is asked first and a default Secret is the
  // answer instead of a failure.
  Serve("Read", reply,
        [&] { return secrets_->contains(name) ? Secret(secrets_->at(name)) : Secret(); });
}

void MemoryCredentialStore::Write(const std::string& name, const std::string& secret,
                                  Reply<> reply) {
  Serve("Write", reply, [&] {
    (*secrets_)[name] = secret;
    return Done();
  });
}

void MemoryCredentialStore::Erase(const std::string& name, Reply<> reply) {
  Serve("Erase", reply, [&] {
    secrets_->erase(name);
    return Done();
  });
}

}  // namespace tarnwick
