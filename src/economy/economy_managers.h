// The economy's part of the first scene.
#pragma once

namespace tarnwick {

class Node;

// Adds the long-lived managers and gives the services what they need of this layer: the Wallet, the
// themes, the interstitial and a listener for remote values. It therefore comes before
// AddServiceManagers. The runtime must have been given AdMediation and Watchdog.
void AddEconomyManagers(Node& firstScene);

}  // namespace tarnwick
