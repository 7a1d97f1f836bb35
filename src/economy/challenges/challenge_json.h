// Challenges as the catalogue lists them and as the device stores them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "economy/challenges/challenge.h"
#include "platform/core/json.h"

namespace tarnwick {

// Throws unless a challenge can be made of the row.
Challenge ParseCatalogueEntry(const Json& row);

std::string WriteChallenge(const Challenge& challenge);
// Throws DataError when the text is not a challenge that has been launched.
std::shared_ptr<Challenge> ReadChallenge(std::string_view text);

}  // namespace tarnwick
