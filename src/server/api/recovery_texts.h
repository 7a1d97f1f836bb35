// What a player reads on the way to a new password.
#pragma once

#include <string>
#include <string_view>

#include "server/api/http.h"
#include "server/support/outbound.h"

namespace tarnwick::server {

Mail RecoveryMail(const std::string& to, std::string_view link);

// `complaint` is our own text about the last attempt, if there was one.
Response PasswordFormPage(std::string_view token, std::string_view complaint = {});
Response PasswordChangedPage();
Response DeadLinkPage();

}  // namespace tarnwick::server
