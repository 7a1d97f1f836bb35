// The identity of a card: a random 128-bit GUID that its copies keep.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/uuid/uuid.hpp>

namespace tarnwick {

using CardId = boost::uuids::uuid;

// Drawn from the current runtime's generator.
CardId NewCardId();

// The text form is 8-4-4-4-12 hexadecimal digits.
std::string CardIdToString(const CardId& id);
std::optional<CardId> ParseCardId(std::string_view text);

}  // namespace tarnwick
