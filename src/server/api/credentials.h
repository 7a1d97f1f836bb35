// What counts as an e-mail address and as a password.
#pragma once

#include <string>

#include "server/storage/players.h"
#include "server/support/input.h"

namespace tarnwick::server {

constexpr int kMinPasswordCharacters = 6;
constexpr int kMaxPasswordCharacters = 20;

// The request's "email", in which capitals make no difference (nor, as accounts are compared,
// whatever else `FoldedAddress` ignores). Refuses what is no address once the white space around
// it is dropped; the subject keeps that space, because an account kept from before may have it,
// and is found first by its own text.
Identity EmailIdentity(const Json& body);
// The same without the space around it, as a new account keeps it, and its mail goes there.
Identity NewEmailIdentity(const Json& body);

// Refuses a password that the game's own dialog would not take.
void CheckNewPassword(const std::string& password);

}  // namespace tarnwick::server
