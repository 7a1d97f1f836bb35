// Who the players are: their identities and their tokens.
#pragma once

#include <optional>
#include <string>

#include "server/storage/sql.h"
#include "server/support/time.h"

namespace tarnwick::server {

using PlayerId = std::string;

// Somebody as a provider knows them: ("email", the address) or ("facebook", the user's number).
struct Identity {
  std::string provider;
  std::string subject;
};

struct Account {
  PlayerId player;
  std::string passwordHash;  // empty unless the provider is "email"
  std::string subject;       // as it was stored, which for an address is where its mail goes
};

// What an account must differ from the others in: its subject, or an address as it is compared.
std::string ComparedSubject(const Identity& identity);

std::optional<Account> FindAccount(Sql& sql, const Identity& identity);
// True for the account of an anonymous installation, which stands for no player.
bool IsInstallation(Sql& sql, const PlayerId& player);
// None when the identity has an account already.
std::optional<PlayerId> CreateAccount(Sql& sql, const Identity& identity,
                                      const std::string& passwordHash, UnixTime now);
void SetPasswordHash(Sql& sql, const PlayerId& player, const std::string& passwordHash);
void DeletePlayer(Sql& sql, const PlayerId& player);

// Makes every other transaction on this player wait for this one, on whichever server it runs.
// False when the player has been deleted.
bool LockPlayer(Sql& sql, const PlayerId& player);

enum class TokenPurpose { Login, Recovery };

// Only the token's digest is stored. A player keeps the 100 last issued of each purpose.
std::string IssueToken(Sql& sql, const PlayerId& player, TokenPurpose purpose, UnixTime expiresAt);
std::optional<PlayerId> TokenOwner(Sql& sql, const std::string& token, TokenPurpose purpose,
                                   UnixTime now);
// False when the token was not live.
bool RevokeToken(Sql& sql, const std::string& token, TokenPurpose purpose, UnixTime now);
void RevokeTokens(Sql& sql, const PlayerId& player);
void DeleteExpiredTokens(Sql& sql, UnixTime now);

// The addresses (as limits see them) from which a player has signed in, and when last.
void RememberSignIn(Sql& sql, const PlayerId& player, const std::string& address, UnixTime now);
bool HasSignedInFrom(Sql& sql, const PlayerId& player, const std::string& address, UnixTime since);
void ForgetSignInsBefore(Sql& sql, UnixTime time);

}  // namespace tarnwick::server
