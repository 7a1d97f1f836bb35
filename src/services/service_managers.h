// The services' part of the first scene.
#pragma once

namespace tarnwick {

class Node;

// Adds the long-lived managers, storage first, and provides the runtime's BoardHost and
// StorageHost. The runtime must have been given Backend, CloudServices, SocialNetwork,
// GameServices, AppleSignIn, Attribution, CredentialStore and Wallet.
void AddServiceManagers(Node& firstScene);

}  // namespace tarnwick
