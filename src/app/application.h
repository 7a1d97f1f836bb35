// Where the layers are put together.
#pragma once

namespace tarnwick {

// Tells the current runtime's engine of every scene and has it load the first. The runtime must
// have been given each of the outside services.
void StartApplication();

}  // namespace tarnwick
