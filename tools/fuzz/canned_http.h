// Linked in place of the real HttpClient, this answers from a script and opens no socket.
#pragma once

#include "script.h"

namespace tarnwick::fuzz {

// Kept in the runtime. Each step is a path and the answer to one request for it; an answer with an
// "error" in it is a refusal. A request that finds no answer times out.
struct CannedAnswers {
  Script script;
};

}  // namespace tarnwick::fuzz
