/*
 * Parses and writes JSON, and reads single values out of data whose shape is not known. Parsing
 * first scans the raw text for depth, then turns the library's exceptions into DataError. The
 * readers report a mismatch through null or an empty optional, so calls can be chained without
 * checks between them.
 */
#include "platform/core/json.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/text.h"

namespace tarnwick {
namespace {

// Copying and writing a value recurse, so depth is bounded before a value exists.
constexpr int kMaxDepth = 64;

// Counts brackets outside strings without matching their kinds, which is left to the parser. The
// scan stops as soon as the depth reaches 65.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char letter = text[i];
    if (letter == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (letter == '\\') ++i;
    } else if (letter == '[' || letter == '{') {
      ++depth;
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
  return depth > kMaxDepth;
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (NestsTooDeep(text)) throw DataError("JSON is nested too deeply");
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The library's own message quotes the text, which may hold a secret.
    throw DataError("JSON is malformed at byte " + std::to_string(error.byte));
  } catch (const Json::out_of_range&) {
    throw DataError("JSON holds a number that is out of range");
  }
}

std::string WriteJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& MemberOf(const Json& object, std::string_view name) {
  // Static, so that the returned reference stays valid. Otherwise the reference points into
  // `object` and lasts no longer than it does.
  static const Json kNull;
  if (!object.is_object()) return kNull;
  const auto member = object.find(std::string(name));
  return member == object.end() ? kNull : *member;
}

std::optional<std::string> TextOf(const Json& value) {
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<std::int64_t> IntegerOf(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    // An unsigned number above the signed range, such as 9223372036854775808, gives none instead
    // of turning negative.
    return std::in_range<std::int64_t>(number) ? std::optional(std::int64_t(number)) : std::nullopt;
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return value.is_string() ? ParseInteger<std::int64_t>(value.get_ref<const std::string&>())
                           : std::nullopt;
}

}  // namespace tarnwick
