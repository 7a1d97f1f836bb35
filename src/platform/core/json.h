// JSON values, declared only: a source file that works with them includes <nlohmann/json.hpp>.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tarnwick {

using Json = nlohmann::ordered_json;

// Stored or received data is not what it should be. The text says why.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Safe on untrusted text: throws DataError when it is malformed or nested unreasonably deep.
Json ParseJson(std::string_view text);

// Compact text. Bytes that are not UTF-8 are replaced, so writing never fails.
std::string WriteJson(const Json& value);

// Readings of received data, which may hold anything: each gives none, or null, for a value that
// cannot be taken that way.
const Json& MemberOf(const Json& object, std::string_view name);
std::optional<std::string> TextOf(const Json& value);
// Also from a decimal text.
std::optional<std::int64_t> IntegerOf(const Json& value);

}  // namespace tarnwick
