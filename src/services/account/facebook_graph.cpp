#include "services/account/facebook_graph.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/core/log.h"

namespace tarnwick {
namespace {

Json Parse(std::string_view answer) {
  try {
    return ParseJson(answer);
  } catch (const DataError& error) {
    Log::Error("Could not read the social network's answer: {}", error.what());
    return Json::object();
  }
}

std::string Text(const Json& object, std::string_view name) {
  return TextOf(MemberOf(object, name)).value_or("");
}

FacebookUser UserOf(const Json& object) {
  return {Text(object, "id"), Text(object, "name"), Text(object, "first_name")};
}

int Code(const Json& object) {
  const auto code = IntegerOf(MemberOf(object, "error_code"));
  return code && std::in_range<int>(*code) ? static_cast<int>(*code) : 0;
}

}  // namespace

std::optional<FacebookError> FacebookError::FromResult(const Result<std::string>& result) {
  if (result) return std::nullopt;
  const Json error = Parse(result.Error().message);
  if (!error.is_object() || error.empty()) return std::nullopt;
  return FacebookError{Code(error), Text(error, "error_message")};
}

std::vector<std::string> ParsePermissions(std::string_view answer) {
  const Json object = Parse(answer);
  const Json& data = MemberOf(object, "data");
  std::vector<std::string> granted;
  if (!data.is_array()) return granted;
  for (const Json& entry : data) {
    if (Text(entry, "status") == "granted") granted.push_back(Text(entry, "permission"));
  }
  return granted;
}

FacebookUser DeserializeJSONProfile(std::string_view answer) { return UserOf(Parse(answer)); }

std::optional<std::vector<FacebookUser>> DeserializeJSONFriends(std::string_view answer) {
  const Json object = Parse(answer);
  const Json& list = MemberOf(MemberOf(object, "friends"), "data");
  if (!list.is_array()) return std::nullopt;
  std::vector<FacebookUser> friends;
  friends.reserve(list.size());
  for (const Json& entry : list) friends.push_back(UserOf(entry));
  return friends;
}

std::string DeserializePictureURLString(std::string_view answer) {
  return Text(MemberOf(Parse(answer), "data"), "url");
}

}  // namespace tarnwick
