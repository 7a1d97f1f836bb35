/*
 * Lets a player who has forgotten a password choose a new one through a mailed link. RequestMail
 * checks the limits and queues MailLink, which issues the token and sends the mail on the worker's
 * thread. The link leads to ShowForm and its form to SubmitForm, and both look the token up before
 * they do anything else with it. Only ReplacePassword uses the token up.
 */
#include "server/api/recovery.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/api/credentials.h"
#include "server/api/recovery_texts.h"
#include "server/support/crypto.h"
#include "server/support/error_log.h"
#include "server/support/outbound.h"
#include "server/support/text.h"

namespace tarnwick::server {
namespace {

// The mail's text promises an hour as well, so change the two together.
constexpr std::chrono::seconds kLinkLifetime = std::chrono::hours(1);

}  // namespace

Response Recovery::RequestMail(const Request& request) {
  const Identity identity = EmailIdentity(ParseObject(request.body));
  if (context_.settings.mail.url.empty()) {
    throw Refusal(ErrorCode::NotOffered,
                  "This server is not set up to send e-mail, so it cannot reset a password.");
  }
  const Instant now = context_.clock.now();
  // The asker's own limit comes first, so an address that has run out of attempts cannot go on
  // spending the allowance of the recipients it names.
  if (!mailsByAddress_.Take(request.address, now)) {
    throw Refusal::TooOften(mailsByAddress_.Wait(request.address, now));
  }
  if (const std::string recipient = ComparedSubject(identity);
      !mailsByRecipient_.Take(recipient, now)) {
    throw Refusal::TooOften(mailsByRecipient_.Wait(recipient, now));
  }
  // Even the look-up happens later, so that no timing tells whether the address is known.
  if (!postman_.Post([this, identity] { MailLink(identity); })) throw Refusal::Unavailable();
  // The answer is the same whether or not there is such an account.
  return JsonResponse(Json::object());
}

Response Recovery::ShowForm(const Request& request) const {
  const std::string token = FormField(request.query, "token");
  return IsLive(token) ? PasswordFormPage(token) : DeadLinkPage();
}

Response Recovery::SubmitForm(const Request& request) const {
  const std::string token = FormField(request.body, "token");
  const std::string password = FormField(request.body, "password");
  if (!IsLive(token)) return DeadLinkPage();
  try {
    // A password that is not accepted leaves the token alone, so the form comes back with the
    // reason and the same link still works.
    CheckNewPassword(password);
  } catch (const Refusal& refusal) {
    return PasswordFormPage(token, refusal.what());
  }
  // Hashing is slow by design, so it is done before the write transaction begins. The token may
  // die in the meantime, hence the second way to the dead-link page.
  return ReplacePassword(token, HashPassword(password)) ? PasswordChangedPage() : DeadLinkPage();
}

void Recovery::MailLink(const Identity& identity) const {
  std::string token;
  std::string recipient;
  // Token and recipient are carried out of the transaction so that the mail goes out after it. A
  // slow mail server then holds up no other writer, and no link is sent whose token was not
  // stored.
  context_.database.Write([&](Sql& sql) {
    const auto account = FindAccount(sql, identity);
    if (!account) return;
    token = IssueToken(sql, account->player, TokenPurpose::Recovery,
                       context_.clock.unixTime() + kLinkLifetime.count());
    // An address that only looks like the account's may be somebody else's mailbox.
    recipient = account->subject;
  });
  // No account was found. The asker has long been answered and is not told.
  if (token.empty()) return;
  // Never the request's Host header: whoever asks could have the link lead to themselves.
  const std::string link = fmt::format("{}/recover?token={}", context_.settings.publicUrl, token);
  try {
    SendMail(context_.settings.mail, RecoveryMail(recipient, link));
  } catch (const OutboundError& error) {
    // Nobody is waiting for a result any more, so the log is the only place for the failure.
    ErrorLog::Shared().Write(fmt::format("A recovery mail could not be sent: {}", error.what()));
  }
}

bool Recovery::IsLive(const std::string& token) const {
  bool live = false;
  context_.database.Read([&](Sql& sql) {
    live = TokenOwner(sql, token, TokenPurpose::Recovery, context_.clock.unixTime()).has_value();
  });
  return live;
}

bool Recovery::ReplacePassword(const std::string& token, const std::string& passwordHash) const {
  bool replaced = false;
  context_.database.Write([&](Sql& sql) {
    const auto owner = [&] {
      return TokenOwner(sql, token, TokenPurpose::Recovery, context_.clock.unixTime());
    };
    // Looked up again under the lock, so that of two uses at once only one succeeds.
    const auto player = owner();
    // The order matters: find the player, lock, then look the token up again. A second submission
    // waits for the lock, and by then the first has revoked the token, so its last look-up finds
    // nothing.
    replaced = player && LockPlayer(sql, *player) && owner();
    if (!replaced) return;
    SetPasswordHash(sql, *player, passwordHash);
    // The link's own token goes with the others, which is why it works only once.
    RevokeTokens(sql, *player);
  });
  return replaced;
}

}  // namespace tarnwick::server
