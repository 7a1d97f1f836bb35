/*
 * Loads a shipped JSON table and passes it, whole or row by row, to a callback, turning any
 * failure into a log entry and false.
 */
#include "services/storage/data_table.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/engine/resources.h"

namespace tarnwick {

bool ReadTable(std::string_view path, const std::function<void(const Json& table)>& read) {
  const auto text = LoadText(path);
  if (!text) {
    Log::Error("The table {} is missing", path);
    return false;
  }
  try {
    read(ParseJson(*text));
    return true;
  } catch (const std::exception& error) {
    Log::Error("The table {} is malformed: {}", path, error.what());
    return false;
  }
}

bool ReadRows(std::string_view path, const std::function<void(const Json& row)>& read) {
  return ReadTable(path, [&](const Json& table) {
    // Caught and logged by ReadTable. Rows before a bad one have already been read by then, so
    // LoadRows clears its result.
    if (!table.is_array()) throw DataError("it is not a list");
    for (const Json& row : table) read(row);
  });
}

}  // namespace tarnwick
