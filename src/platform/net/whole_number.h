// Reads an integer strictly. The JSON library would also convert a fraction, or a number too large.
#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "platform/core/json.h"

namespace tarnwick {

// A template in both types, so that only its callers need the JSON library's header.
template <std::integral T>
T WholeNumber(const std::same_as<Json> auto& value) {
  const bool fits =
      value.is_number_unsigned()
          ? std::in_range<T>(value.template get<std::uint64_t>())
          : value.is_number_integer() && std::in_range<T>(value.template get<std::int64_t>());
  if (!fits) throw DataError("A whole number is missing or out of range");
  return value.template get<T>();
}

}  // namespace tarnwick
