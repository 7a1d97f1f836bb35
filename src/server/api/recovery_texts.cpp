/*
 * Fills in the texts of password recovery: one mail and three small web pages. Page puts a title,
 * the shared style and some content into one frame and sets the HTML content type. The content
 * goes in as it stands, so whoever calls Page must see to it that nothing in it can break the
 * markup.
 */
#include "server/api/recovery_texts.h"

#include <fmt/format.h>

#include "server/api/credentials.h"
#include "server/support/text.h"

namespace tarnwick::server {
namespace {

// The braces take the link. "Within the next hour" has to agree with the lifetime that the token
// is given.
constexpr std::string_view kMail = R"(Hello,

Somebody asked for a new password for your Tarnwick account. If that was you,
choose one here within the next hour:

{}

The link works once. If you did not ask for it, you need do nothing: your
password stays as it is.
)";

// This is passed to fmt as an argument and not as a format, so its braces need no doubling.
constexpr std::string_view kStyle = R"(
body { margin: 0; min-height: 100vh; display: grid; place-items: center;
       background: #0B1F2E; color: #FBF5E6; font: 18px/1.5 Lato, sans-serif }
main { max-width: 22em; margin: 1em; padding: 1em 2em 2em; border-radius: 1em; background: #10384A }
input, button { box-sizing: border-box; width: 100%; margin-top: .7em; padding: .7em;
                border: 0; border-radius: .5em; font: inherit }
button { background: #F2B544; color: #1C2430; font-weight: bold }
[role=alert] { color: #F2B544 }
)";

constexpr std::string_view kPage = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Tarnwick: {0}</title>
<style>{1}</style>
<main><h1>{0}</h1>{2}</main>
</html>
)";

// The braces take the complaint, the token and the two password limits, in that order. The
// relative action posts to the same path that the link opened, whatever prefix the public URL has.
constexpr std::string_view kForm = R"(<p role="alert">{}</p>
<form method="post" action="recover">
<input type="hidden" name="token" value="{}">
<label>Your new Tarnwick password, of {} to {} characters
<input type="password" name="password" autocomplete="new-password" required autofocus></label>
<button>Change password</button>
</form>)";

Response Page(int status, std::string_view title, std::string_view content) {
  return {status, fmt::format(kPage, title, kStyle, content), "text/html; charset=utf-8"};
}

}  // namespace

Mail RecoveryMail(const std::string& to, std::string_view link) {
  return {to, "Choose a new Tarnwick password", fmt::format(kMail, link)};
}

// A complaint turns the status from 200 into 400. Percent-encoding leaves no quote or angle
// bracket in the token that could end the attribute it stands in.
Response PasswordFormPage(std::string_view token, std::string_view complaint) {
  return Page(complaint.empty() ? 200 : 400, "New password",
              fmt::format(kForm, complaint, PercentEncode(token), kMinPasswordCharacters,
                          kMaxPasswordCharacters));
}

Response PasswordChangedPage() {
  return Page(200, "Password changed",
              "<p>All your devices have been signed out. Sign in with your new password.</p>");
}

// The page serves for a token that is used, expired or was never issued, and does not say which.
Response DeadLinkPage() {
  return Page(410, "This link no longer works",
              "<p>It has been used, or it has expired. Ask for a new one in the game.</p>");
}

}  // namespace tarnwick::server
