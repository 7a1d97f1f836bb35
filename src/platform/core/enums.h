// Enumeration values to and from their names. An enumeration takes part by being described:
// BOOST_DESCRIBE_ENUM(Difficulty, Easy, Medium, Hard, Expert).
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "platform/core/json.h"
#include "platform/core/text.h"

namespace tarnwick::Enums {

// Every named value, in the order of the description.
template <class T>
constexpr auto Values() {
  return []<template <class...> class List, class... Entry>(List<Entry...>) {
    return std::array<T, sizeof...(Entry)>{Entry::value...};
  }(boost::describe::describe_enumerators<T>());
}

template <class T>
constexpr bool IsDefined(T value) {
  constexpr auto kValues = Values<T>();
  return std::ranges::find(kValues, value) != kValues.end();
}

// The value's name, or its number when it has none.
template <class T>
std::string Name(T value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<std::underlying_type_t<T>>(value));
}

// Accepts an exact name or a decimal number. A number need not be a named value: see IsDefined.
template <class T>
std::optional<T> TryParse(std::string_view text) {
  for (const T value : Values<T>()) {
    if (text == boost::describe::enum_to_string(value, "")) return value;
  }
  const auto number = ParseInteger<std::underlying_type_t<T>>(text);
  return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
}

template <class T>
T Parse(std::string_view text) {
  if (const auto value = TryParse<T>(text)) return *value;
  throw DataError("'" + std::string(text) + "' names no value of the enumeration");
}

}  // namespace tarnwick::Enums
