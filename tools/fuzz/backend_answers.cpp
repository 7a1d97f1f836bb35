// The server's answers and remote values, through the real clients into the real services.
#include "canned_http.h"
#include "fuzzer.h"
#include "platform/net/server_backend.h"
#include "platform/net/server_cloud_services.h"
#include "services/account/play_fab_manager.h"
#include "session.h"

namespace tarnwick::fuzz {
namespace {

// Registers one client as the current runtime's implementation of an interface, so a runtime must
// exist by then. Run therefore calls it from the function it hands to the session.
template <class Interface, class Client>
void Connect() {
  // The address is never contacted, because the HttpClient linked in here ignores it.
  const auto client = std::make_shared<Client>("http://127.0.0.1");
  Runtime::Current().Provide<Interface>(client);
  // Answers reach their handlers only through Poll, so without this connection no request would
  // ever finish. The handler holds a bare pointer: the client has to live for as long as Polled
  // can fire.
  GetEngine().Polled.connect([polled = client.get()] { polled->Poll(); });
}

// One answer for each path. A request looks up its path, so the order matters only between steps
// with the same path.
Script SoundAnswers() {
  const std::string login = R"({"playerId":"p1","token":"t","newlyCreated":false})";
  return {
      {"/health", R"({"status":"ok"})"},
      {"/v1/login/anonymous", login},
      {"/v1/config",
       R"({"values":{"MinimumVersion":1400,"PromoFeature":"a","PromoLaunchFeature":"b",)"
       R"("PromoLaunchEnabled":true,"PromoExclusionList":"a,b","AdvertisingConfig":{"AppLovin":3},)"
       R"("OnlineInvalidVersions":{"minimum":"1","invalid":"2,4-6"}}})"},
      {"/v1/login/email", login},
      {"/v1/profile", R"({"displayName":"412-Ann S"})"},
      {"/v1/profile/display-name", "{}"},
      {"/v1/read-only-data",
       R"({"data":{"Statistics.Version":"3","Inventory.Version":"1","PAID_USER":"true"}})"},
      {"/v1/user-data", R"({"data":{"COINS_AWARD":"25"}})"},
      {"/v1/user-data/remove", "{}"},
      {"/v1/statistics", R"({"statistics":[{"name":"Experience","value":900},)"
                         R"({"name":"Banking.GameCount.Expert","value":2}]})"},
      {"/v1/inventory", R"({"items":["Expert"],"currencies":{"CO":30,"CH":500,"JK":2}})"},
      {"/v1/functions/updatePlayerStatistics", R"({"Statistics.Version":4})"},
      {"/v1/functions/updatePlayerItems", R"({"Inventory.Version":2})"},
      {"/v1/functions/deleteUser", R"({"deleted":true})"},
  };
}

}  // namespace

void Run(std::string_view input) {
  Session session(NewDevice(), [input] {
    // The script is in place before the clients are connected, so that even their first request
    // finds its answer.
    RuntimeState<CannedAnswers>().script = ReadScript(input);
    Connect<Backend, ServerBackend>();
    Connect<CloudServices, ServerCloudServices>();
  });
  PlayFabManager::LoginEmailAccount(kEmail, kPassword, true);
  session.Settle();
  session.Play();
  PlayFabManager::Logout();
  // An answer is used up by the request that takes it, so this second login is answered only if
  // the script still has another step for its paths.
  PlayFabManager::LoginEmailAccount(kEmail, kPassword, true);
  session.Settle();
  PlayFabManager::DeletePlayerAccount();
  session.Settle();
}

std::vector<std::string> Seeds() {
  const std::string answers = WriteScript(SoundAnswers());
  const std::string expired =
      WriteScript({{"/v1/inventory", R"({"error":{"code":1002,"message":"Sign in."}})"}});
  // The doubled script serves both logins. In the last seed the refusal stands first, so the first
  // inventory request is refused and a later one finds a sound answer.
  return {answers, answers + answers, expired + answers + answers};
}

}  // namespace tarnwick::fuzz
