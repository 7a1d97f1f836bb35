/*
 * Makes card identities from the current runtime's generator and converts them to and from text.
 * Malformed text is reported as an empty optional, not as an exception.
 */
#include "cardgame/cards/card_id.h"

#include <array>
#include <bit>
#include <stdexcept>

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "platform/core/runtime.h"

namespace tarnwick {

CardId NewCardId() {
  Random& random = Runtime::Current().GetRandom();
  // Two 64-bit draws fill the 16 bytes exactly; bit_cast would not compile if the sizes differed.
  auto id = std::bit_cast<CardId>(std::array{random.Bits(), random.Bits()});
  // The version and variant bits of a random GUID (RFC 4122, section 4.4).
  id.data[6] = (id.data[6] & 0x0FU) | 0x40U;
  // Keeps the low six bits and sets the top two to 10, so 0x12 becomes 0x92.
  id.data[8] = (id.data[8] & 0x3FU) | 0x80U;
  return id;
}

std::string CardIdToString(const CardId& id) { return boost::uuids::to_string(id); }

std::optional<CardId> ParseCardId(std::string_view text) {
  try {
    return boost::uuids::string_generator()(text.begin(), text.end());
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace tarnwick
