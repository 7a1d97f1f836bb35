/*
 * Matches a request to a route, runs the route's handler and turns whatever it throws into a
 * response. Handle wraps Dispatch, which uses the same FindRoute as LaneOf, so the lane and the
 * handler come from one table. The handlers share one context and the parts built on it. They keep
 * pointers and references into this object, which must therefore stay where it was built and
 * outlive every call.
 */
#include "server/api/api.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/api/player_data.h"
#include "server/support/error_log.h"
#include "server/support/outbound.h"

namespace tarnwick::server {
namespace {

// The database is tried again at most once a second.
constexpr std::chrono::seconds kRetryAfterOutage(5);

}  // namespace

// `context_` takes the wrapped `database_`, not the parameter, so that all operations go through
// the wrapper. The clock is copied for the wrapper first and moved only afterwards; `database_`
// has to stay declared before `context_` for that order to hold.
Api::Api(Settings settings, Database& database, Clock clock)
    : database_(database, clock), context_{std::move(settings), database_, std::move(clock)} {}

// Builds the table while `routes_` is being initialized. That member is declared last, so the
// parts whose addresses are bound here exist already.
std::vector<Api::Route> Api::Routes() {
  using enum Lane;
  // For free functions that take the context first. It is bound by reference, as a bare argument
  // would be copied into the handler.
  const auto call = [this](auto operation) -> Handler {
    return std::bind_front(operation, std::cref(context_));
  };
  // For member functions: binds the address of the part, so that its throttles are shared by all
  // requests and not copied.
  const auto on = [](auto& part, auto operation) -> Handler {
    return std::bind_front(operation, &part);
  };
  return {
      {"GET", "/health", Reading, on(*this, &Api::Health)},
      {"POST", "/v1/accounts", Hashing, on(accounts_, &Accounts::Register)},
      {"POST", "/v1/login/email", Hashing, on(accounts_, &Accounts::LoginWithEmail)},
      {"POST", "/v1/login/facebook", Providers, on(accounts_, &Accounts::LoginWithFacebook)},
      {"POST", "/v1/login/identity", Providers, on(accounts_, &Accounts::LoginWithIdentityToken)},
      {"POST", "/v1/login/anonymous", Writing, on(accounts_, &Accounts::LoginAnonymously)},
      {"POST", "/v1/logout", Writing, on(accounts_, &Accounts::Logout)},
      {"POST", "/v1/recovery", Reading, on(recovery_, &Recovery::RequestMail)},
      {"GET", "/recover", Reading, on(recovery_, &Recovery::ShowForm)},
      {"POST", "/recover", Hashing, on(recovery_, &Recovery::SubmitForm)},
      {"POST", "/v1/functions/updatePlayerStatistics", Writing,
       on(cloudFunctions_, &CloudFunctions::UpdatePlayerStatistics)},
      {"POST", "/v1/functions/resetPlayerStatistics", Writing,
       on(cloudFunctions_, &CloudFunctions::ResetPlayerStatistics)},
      {"POST", "/v1/functions/updatePlayerItems", Writing,
       on(cloudFunctions_, &CloudFunctions::UpdatePlayerItems)},
      {"POST", "/v1/functions/setPaidStatus", Writing,
       on(cloudFunctions_, &CloudFunctions::SetPaidStatus)},
      {"POST", "/v1/functions/deleteUser", Writing,
       on(cloudFunctions_, &CloudFunctions::DeleteUser)},
      {"GET", "/v1/statistics", Reading, call(GetStatistics)},
      {"GET", "/v1/inventory", Reading, call(GetInventory)},
      {"GET", "/v1/read-only-data", Reading, call(GetReadOnlyData)},
      {"GET", "/v1/user-data", Reading, call(GetUserData)},
      {"POST", "/v1/user-data/remove", Writing, call(RemoveUserData)},
      {"GET", "/v1/profile", Reading, call(GetProfile)},
      {"POST", "/v1/profile/display-name", Writing, call(SetDisplayName)},
      {"GET", "/v1/config", Reading, on(remoteConfig_, &RemoteConfig::Get)},
      {"POST", "/v1/analytics", Writing, on(analytics_, &Analytics::Record)},
  };
}

Lane Api::LaneOf(const Request& request) const {
  const Route* route = FindRoute(request);
  // An unknown path or method needs no more than the refusal that Dispatch gives it, so any lane
  // would do.
  return route ? route->lane : Lane::Reading;
}

// Only the path of a route that exists can reach the log.
Response Api::Handle(const Request& request) {
  try {
    return Dispatch(request);
  } catch (const Refusal& refusal) {
    return refusal.ToResponse();
  } catch (const InputError& error) {
    // The text of an InputError goes to the client, so it must stay fit to be shown. The errors
    // handed to Failed are only logged in detail.
    return Refusal(ErrorCode::Malformed, error.what()).ToResponse();
  } catch (const OutboundError& error) {
    ErrorLog::Shared().Write(fmt::format("{}: {}", request.path, error.what()));
    return Refusal::Unavailable().ToResponse();
  } catch (const DatabaseError& error) {
    // The database logs the start of an outage itself.
    if (error.IsOutage()) return Refusal::Unavailable(kRetryAfterOutage).ToResponse();
    return Failed(request, error);
  } catch (const std::exception& error) {
    // Has to remain the last of the handlers, since it would take any earlier type that derives
    // from std::exception.
    return Failed(request, error);
  }
}

// The client gets a fixed sentence, and the cause goes to the log alone.
Response Api::Failed(const Request& request, const std::exception& error) {
  ErrorLog::Shared().Write(fmt::format("{}: {}", request.path, error.what()));
  return Refusal(ErrorCode::Internal, "Something went wrong on the server.").ToResponse();
}

void Api::Tidy() {
  // One write covers both deletions.
  context_.database.Write([this](Sql& sql) {
    DeleteExpiredTokens(sql, context_.clock.unixTime());
    Accounts::ForgetOldSignIns(sql, context_.clock.unixTime());
  });
}

// For an operator's monitor. Reads need no check of their own: the database cannot be reached, or a
// request that cannot read fails by itself.
Response Api::Health(const Request& /*request*/) {
  // The status code alone tells a monitor the result: 503 when writing is impossible, even though
  // the body is still JSON.
  if (database_.IsWritable()) return JsonResponse({{"status", "ok"}});
  Response response = JsonResponse({{"status", "unwritable"}});
  response.status = 503;
  return response;
}

// Compares path and method exactly. The pointer stays valid as long as this object does, because
// `routes_` is const; null means that no route fits.
const Api::Route* Api::FindRoute(const Request& request) const {
  const auto route = std::ranges::find_if(routes_, [&](const Route& candidate) {
    return candidate.path == request.path && candidate.method == request.method;
  });
  return route == routes_.end() ? nullptr : &*route;
}

Response Api::Dispatch(const Request& request) const {
  if (const Route* route = FindRoute(request)) return route->handler(request);
  // Looks again by path alone to tell the two refusals apart: GET on "/v1/logout" is a wrong
  // method, while an unlisted path is not found.
  if (std::ranges::find(routes_, request.path, &Route::path) != routes_.end()) {
    throw Refusal(ErrorCode::WrongMethod, "That cannot be done at this address.");
  }
  throw Refusal(ErrorCode::NotFound, "There is nothing at this address.");
}

}  // namespace tarnwick::server
