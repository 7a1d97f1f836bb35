// How long the clients wait for the server. These are real time, whatever the game's clock says.
#pragma once

#include <chrono>

namespace tarnwick {

struct Timeouts {
  // For the whole of a request, from finding the host to the last byte of the answer.
  std::chrono::milliseconds request = std::chrono::seconds(15);
  // For any sign of life on a WebSocket. It is asked for one after a third of this.
  std::chrono::milliseconds silence = std::chrono::seconds(10);
};

}  // namespace tarnwick
