// Reads the JSON tables that ship with the game. A table that is missing or malformed is logged as
// an error under its path, and the game goes on without it.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/json.h"

namespace tarnwick {

// False when the table is missing or malformed; `read` says that it is by throwing.
bool ReadTable(std::string_view path, const std::function<void(const Json& table)>& read);
// The same for a table that is a list.
bool ReadRows(std::string_view path, const std::function<void(const Json& row)>& read);

// Every row as `parse` makes it of its JSON, or none at all.
template <class Parse>
auto LoadRows(std::string_view path, Parse parse) {
  std::vector<std::invoke_result_t<Parse, const Json&>> rows;
  if (!ReadRows(path, [&](const Json& row) { rows.push_back(parse(row)); })) rows.clear();
  return rows;
}

}  // namespace tarnwick
