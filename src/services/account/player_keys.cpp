/*
 * Keeps the player's secrets in the credential store and moves over any still held in the
 * preferences; every write or erase reports to one handler, which logs failures.
 */
#include "services/account/player_keys.h"

#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/runtime.h"
#include "platform/external/credential_store.h"

namespace tarnwick {
namespace {

void LogIfFailed(const Result<>& result) {
  if (!result) Log::Warning("The credential store was not changed: {}", result.Error().message);
}

}  // namespace

void StoreSecret(std::string_view name, const std::string& secret) {
  Service<CredentialStore>().Write(std::string(name), secret, &LogIfFailed);
}

void EraseSecret(std::string_view name) {
  Service<CredentialStore>().Erase(std::string(name), &LogIfFailed);
}

void MoveSecretsOutOfPreferences() {
  for (const std::string_view name : {PlayerKeys::kPassword, PlayerKeys::kToken}) {
    // A name that has been moved is no longer there, so later runs skip it.
    if (!Prefs().HasKey(name)) continue;
    StoreSecret(name, Prefs().GetString(name));
    Prefs().DeleteKey(name);
    Prefs().Save();
  }
}

}  // namespace tarnwick
