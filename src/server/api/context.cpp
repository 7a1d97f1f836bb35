/*
 * Resolves a request's token to its player and runs the given work in a database read or write,
 * whose JSON result becomes the response once that call has ended.
 */
#include "server/api/context.h"

#include <nlohmann/json.hpp>

namespace tarnwick::server {
PlayerId Context::Authenticate(const Request& request) const {
  std::optional<PlayerId> player;
  database.Read([&](Sql& sql) {
    player = TokenOwner(sql, request.token, TokenPurpose::Login, clock.unixTime());
  });
  if (!player) throw Refusal::NotSignedIn();
  return *player;
}

Response Context::ReadAsPlayer(const Request& request, const PlayerWork& work) const {
  const PlayerId player = Authenticate(request);
  Json answer;
  database.Read([&](Sql& sql) { answer = work(sql, player); });
  return JsonResponse(answer);
}

Response Context::WriteAsPlayer(const Request& request, const PlayerWork& work) const {
  const PlayerId player = Authenticate(request);
  Json answer;
  database.Write([&](Sql& sql) {
    // The token was checked in an earlier read, and the player may have been deleted since. A
    // failed lock is therefore answered like a dead token.
    if (!LockPlayer(sql, player)) throw Refusal::NotSignedIn();
    answer = work(sql, player);
  });
  return JsonResponse(answer);
}

}  // namespace tarnwick::server
