// Whether a text holds a fragment, or a list an element.
#pragma once

#include <algorithm>
#include <concepts>
#include <ranges>
#include <string_view>

namespace tarnwick {

inline bool Contains(std::string_view text, std::string_view fragment) {
  return text.find(fragment) != std::string_view::npos;
}

template <std::ranges::range List,
          std::equality_comparable_with<std::ranges::range_value_t<List>> T>
bool Contains(const List& list, const T& element) {
  return std::ranges::find(list, element) != std::ranges::end(list);
}

}  // namespace tarnwick
