// What counts as an e-mail address and as a password.
#pragma once

#include <string>

#include "server/storage/players.h"
#include "server/support/input.h"

namespace tarnwick::server {

constexpr int kMinPasswordCharacters = 6;
constexpr int kMaxPasswordCharacters = 20;

// The request's "email", in which capitals make no difference (nor, as accounts are compared,
// whatever else `FoldedAddress` ignores). Refuses what is no address.
Identity EmailIdentity(const Json& body);

// Refuses a password that the game's own dialog would not take.
void CheckNewPassword(const std::string& password);

}  // namespace tarnwick::server
