/*
 * Checks the e-mail address and password that a request brings, and derives the identity under
 * which an account is looked up or created. NewEmailIdentity builds on EmailIdentity, so both
 * accept the same addresses.
 */
#include "server/api/credentials.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/api/http.h"
#include "server/support/text.h"

namespace tarnwick::server {
namespace {

constexpr int kMaxEmailCharacters = 254;

// Leaves out whatever could end an address in a mail header or an SMTP command, and whatever
// hidden could make it look like another.
bool IsEmailAddress(std::string_view text) {
  // "a@b" is the shortest that passes; "@b", "a@" and "a@b@c" do not.
  return IsPlainText(text, 3, kMaxEmailCharacters) && HasNoHiddenCharacters(text) &&
         !HasBlank(text) && std::ranges::count(text, '@') == 1 && !text.starts_with('@') &&
         !text.ends_with('@') && text.find_first_of(" <>()[],;:\\\"") == std::string::npos;
}

}  // namespace

Identity EmailIdentity(const Json& body) {
  const std::string& email = TextMember(body, "email");
  // Text that is not UTF-8 is not trimmed but judged as it came.
  const std::string_view address = IsUtf8(email) ? WithoutSpaceAround(email) : email;
  if (!IsEmailAddress(address)) {
    throw Refusal(ErrorCode::Malformed, "That is not an e-mail address.");
  }
  return {"email", ToLower(email)};
}

Identity NewEmailIdentity(const Json& body) {
  Identity identity = EmailIdentity(body);
  identity.subject = std::string(WithoutSpaceAround(identity.subject));
  return identity;
}

void CheckNewPassword(const std::string& password) {
  if (IsPlainText(password, kMinPasswordCharacters, kMaxPasswordCharacters)) return;
  throw Refusal(ErrorCode::Malformed, fmt::format("A password must have {} to {} characters.",
                                                  kMinPasswordCharacters, kMaxPasswordCharacters));
}

}  // namespace tarnwick::server
