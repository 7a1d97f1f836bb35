// Reading JSON that anybody may have written. Whatever is not as asked throws InputError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarnwick::server {

using Json = nlohmann::json;

// The text never repeats the input, so it may be logged and shown.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Json ParseObject(std::string_view text);

const Json& Member(const Json& object, const char* name);
const Json& ObjectMember(const Json& object, const char* name, std::size_t maxMembers);
const Json& ListMember(const Json& object, const char* name, std::size_t maxItems);
bool FlagMember(const Json& object, const char* name);
int IntegerMember(const Json& object, const char* name, int min = INT32_MIN, int max = INT32_MAX);

// Any text at all.
const std::string& TextMember(const Json& object, const char* name);
// From 1 to `maxCharacters` characters, none of them a control character.
const std::string& NameMember(const Json& object, const char* name, std::size_t maxCharacters);
std::vector<std::string> NameListMember(const Json& object, const char* name, std::size_t maxItems,
                                        std::size_t maxCharacters);

bool IsInteger(const Json& value, int min = INT32_MIN, int max = INT32_MAX);

}  // namespace tarnwick::server
