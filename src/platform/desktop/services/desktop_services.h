// The outside services that belong to the device, as far as a desktop has them.
#pragma once

#include <string>

namespace tarnwick {

// Provides the current runtime, which must have its engine, with the keyring as its
// CredentialStore and the house ads as its AdMediation. SocialNetwork, GameServices and AppleSignIn
// answer that they are not available; Attribution and Watchdog do nothing. `profile` tells this
// game's secrets from another's: pass its data folder.
void ProvideDesktopServices(const std::string& profile);

}  // namespace tarnwick
