/*
 * Turns untrusted text into a JSON object and reads its members with checks of type, size and
 * range, throwing InputError at the first mismatch. ParseObject comes first; the accessors then
 * look a member up through Member, so an absent one is refused before its type is tested. Returned
 * references point into the caller's Json, which must outlive them.
 */
#include "server/support/input.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/support/text.h"

namespace tarnwick::server {
namespace {

constexpr int kMaxDepth = 16;

// Copying and writing a value recurse, so a deep one must never be built.
bool IsShallow(std::string_view json) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < json.size() && depth <= kMaxDepth; ++i) {
    const char c = json[i];
    // Skips the escaped character, so that in `"a\"["` the inner quote does not end the string and
    // the bracket is not counted.
    if (c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
  }
  // The loop stops at the 17th open bracket, so depth is then 17 and the text is refused without
  // being parsed.
  return depth <= kMaxDepth;
}

[[noreturn]] void Refuse(const char* name, std::string_view expected) {
  throw InputError(fmt::format("\"{}\" must be {}.", name, expected));
}

const std::string& AsName(const Json& value, const char* name, std::size_t maxCharacters) {
  const auto* text = value.get_ptr<const std::string*>();
  if (!text || !IsPlainText(*text, 1, maxCharacters)) {
    Refuse(name, fmt::format("plain text of 1 to {} characters", maxCharacters));
  }
  return *text;
}

}  // namespace

Json ParseObject(std::string_view text) {
  // The parser would take a zero byte for the end and overlook what follows it.
  const bool whole = text.find('\0') == std::string_view::npos;
  // With exceptions off, bad syntax gives a discarded value, and text refused beforehand gives
  // null; neither is an object, so both end in the same error.
  Json value = whole && IsShallow(text) ? Json::parse(text, nullptr, false) : Json();
  if (!value.is_object()) throw InputError("A JSON object was expected.");
  return value;
}

const Json& Member(const Json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end()) Refuse(name, "given");
  return *member;
}

const Json& ObjectMember(const Json& object, const char* name, std::size_t maxMembers) {
  const Json& value = Member(object, name);
  if (!value.is_object() || value.size() > maxMembers) {
    Refuse(name, fmt::format("an object of at most {} members", maxMembers));
  }
  return value;
}

const Json& ListMember(const Json& object, const char* name, std::size_t maxItems) {
  const Json& value = Member(object, name);
  if (!value.is_array() || value.size() > maxItems) {
    Refuse(name, fmt::format("a list of at most {} items", maxItems));
  }
  return value;
}

bool FlagMember(const Json& object, const char* name) {
  const Json& value = Member(object, name);
  if (!value.is_boolean()) Refuse(name, "true or false");
  return value.get<bool>();
}

int IntegerMember(const Json& object, const char* name, int min, int max) {
  const Json& value = Member(object, name);
  if (!IsInteger(value, min, max)) {
    Refuse(name, fmt::format("a whole number from {} to {}", min, max));
  }
  return value.get<int>();
}

const std::string& TextMember(const Json& object, const char* name) {
  const auto* text = Member(object, name).get_ptr<const std::string*>();
  if (!text) Refuse(name, "text");
  return *text;
}

const std::string& NameMember(const Json& object, const char* name, std::size_t maxCharacters) {
  return AsName(Member(object, name), name, maxCharacters);
}

std::vector<std::string> NameListMember(const Json& object, const char* name, std::size_t maxItems,
                                        std::size_t maxCharacters) {
  std::vector<std::string> names;
  for (const Json& item : ListMember(object, name, maxItems)) {
    // One bad item refuses the whole list, under the list's name.
    names.push_back(AsName(item, name, maxCharacters));
  }
  return names;
}

bool IsInteger(const Json& value, int min, int max) {
  const auto fits = [&](auto n) {
    // Compares by mathematical value: with a plain `>=`, an unsigned 5 against a min of -1 would
    // turn -1 into a huge number and fail.
    return std::cmp_greater_equal(n, min) && std::cmp_less_equal(n, max);
  };
  // Must come first, since is_number_integer is true of unsigned values too, and
  // 18446744073709551615 read as int64_t would become -1. A number such as 3.0 is a float and is
  // refused.
  if (value.is_number_unsigned()) return fits(value.get<std::uint64_t>());
  return value.is_number_integer() && fits(value.get<std::int64_t>());
}

}  // namespace tarnwick::server
