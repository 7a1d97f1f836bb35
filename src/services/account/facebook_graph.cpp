#include "services/account/facebook_graph.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "services/storage/document.h"

namespace tarnwick {
namespace {

Document Parse(std::string_view answer) {
  try {
    return StoredValue::FromJson(answer).Map();
  } catch (const DataError& error) {
    Log::Error("Could not read the social network's answer: {}", error.what());
    return {};
  }
}

std::string TextOf(const Document& object, std::string_view name) {
  return object.Get(name).Text().value_or("");
}

FacebookUser UserOf(const Document& object) {
  return {TextOf(object, "id"), TextOf(object, "name"), TextOf(object, "first_name")};
}

}  // namespace

std::optional<FacebookError> FacebookError::FromResult(const Result<std::string>& result) {
  if (result) return std::nullopt;
  const Document error = Parse(result.Error().message);
  if (error.IsEmpty()) return std::nullopt;
  return FacebookError{error.Get("error_code").Int().value_or(0), TextOf(error, "error_message")};
}

std::vector<std::string> ParsePermissions(std::string_view answer) {
  const Document object = Parse(answer);
  std::vector<std::string> granted;
  for (const StoredValue& entry : object.Get("data").List()) {
    if (TextOf(entry.Map(), "status") == "granted")
      granted.push_back(TextOf(entry.Map(), "permission"));
  }
  return granted;
}

FacebookUser DeserializeJSONProfile(std::string_view answer) { return UserOf(Parse(answer)); }

std::optional<std::vector<FacebookUser>> DeserializeJSONFriends(std::string_view answer) {
  const Document object = Parse(answer);
  const StoredValue& list = object.Get("friends").Map().Get("data");
  if (!list.IsList()) return std::nullopt;
  std::vector<FacebookUser> friends;
  for (const StoredValue& entry : list.List()) friends.push_back(UserOf(entry.Map()));
  return friends;
}

std::string DeserializePictureURLString(std::string_view answer) {
  return TextOf(Parse(answer).Get("data").Map(), "url");
}

}  // namespace tarnwick
