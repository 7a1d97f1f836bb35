// Reads the social network's answers. Whatever an answer lacks, or holds in another form, is empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/external/reply.h"

namespace tarnwick {

struct FacebookUser {
  std::string id;
  std::string name;
  std::string firstName;
};

struct FacebookError {
  // None for a success, and for an error whose text is not JSON.
  static std::optional<FacebookError> FromResult(const Result<std::string>& result);

  int errorCode = 0;
  std::string errorMessage;
};

// Those that are granted.
std::vector<std::string> ParsePermissions(std::string_view answer);
FacebookUser DeserializeJSONProfile(std::string_view answer);
std::optional<std::vector<FacebookUser>> DeserializeJSONFriends(std::string_view answer);
std::string DeserializePictureURLString(std::string_view answer);

}  // namespace tarnwick
