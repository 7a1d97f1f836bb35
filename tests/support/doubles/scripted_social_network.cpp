/*
 * Plays a social network from fields that the test sets: a login, Graph requests, posts and one
 * fixed picture. LogIn changes the login state and the permissions, which CurrentAccessToken and
 * Graph consult later. Get records the whole path but is served under the node alone, while Post
 * keeps just the latest form and answers with an empty object.
 */
#include "support/doubles/scripted_social_network.h"

#include <nlohmann/json.hpp>

#include "platform/core/json.h"

namespace tarnwick {
namespace {

// A PNG file of one grey pixel.
constexpr char kPortrait[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00"
    "\x01\x08\x00\x00\x00\x00\x3a\x7e\x9b\x55\x00\x00\x00\x0a\x49\x44\x41\x54\x78\x9c\x63\x98\x00"
    "\x00\x00\x92\x00\x91\x12\x22\xfb\x7b\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

}  // namespace

void ScriptedSocialNetwork::Initialize(sigc::slot<void()> done) {
  // The caller's slot takes no argument, so it is wrapped in a Reply that drops the result. `done`
  // therefore runs for a failure as well, and IsInitialized is what tells the two apart.
  Serve("Initialize", Reply<>([done](const Result<>& /*result*/) { done(); }), [this] {
    initialized_ = true;
    return Done();
  });
}

void ScriptedSocialNetwork::LogIn(const std::vector<std::string>& readPermissions,
                                  Reply<Login> reply) {
  Serve("LogIn", reply, [&]() -> Result<Login> {
    if (!user) return Refusal("Facebook is not available on this device");
    // Cancelling is an answer and not a refusal. It returns before the login state and the
    // permissions are touched.
    if (cancels) return Login{.cancelled = true};
    loggedIn = true;
    // Permissions add up over logins and are not checked for duplicates: the list starts with
    // "email", so a login that asks for "email" again lists it twice.
    permissions_.insert(permissions_.end(), readPermissions.begin(), readPermissions.end());
    return Login{.rawResult = WriteJson({{"access_token", TokenOf(*user)}})};
  });
}

std::optional<SocialNetwork::AccessToken> ScriptedSocialNetwork::CurrentAccessToken() const {
  if (!loggedIn || !user) return std::nullopt;
  return AccessToken{TokenOf(*user), user->id};
}

void ScriptedSocialNetwork::Get(const std::string& path, Reply<std::string> reply) {
  paths.push_back(path);
  // A test can script a node whatever its query: "/me?fields=id" becomes "/me". Without a '?' find
  // gives npos, and substr keeps the whole path.
  const std::string node = path.substr(0, path.find('?'));
  Serve(node, reply, [&] { return Graph(node); });
}

void ScriptedSocialNetwork::Post(const std::string& path, const std::vector<FormField>& form,
                                 Reply<std::string> reply) {
  lastForm = form;
  Serve(path, reply, [] { return std::string("{}"); });
}

void ScriptedSocialNetwork::DownloadPicture(const std::string& /*url*/,
                                            Reply<EncodedPicture> reply) {
  // The picture contains zero bytes, which would end a string built from the pointer alone, so the
  // length is passed. The - 1 leaves out the literal's terminator.
  Serve("DownloadPicture", reply,
        [] { return EncodedPicture{std::string(kPortrait, sizeof kPortrait - 1), 1, 1}; });
}

Result<std::string> ScriptedSocialNetwork::Graph(const std::string& node) const {
  if (!IsLoggedIn()) return Refusal("Nobody is logged in");
  Json answer;
  if (node == "/me/permissions") {
    for (const std::string& permission : permissions_) {
      answer["data"].push_back({{"permission", permission}, {"status", "granted"}});
    }
  } else if (node == "/me") {
    answer = {{"id", user->id}, {"first_name", user->firstName}, {"name", user->name}};
    answer["friends"]["data"].push_back({{"id", "friend-1"}, {"first_name", "Robin"}});
  } else {
    // Any other node is treated as a picture, and its URL ends in the node so that requests can be
    // told apart.
    answer["data"]["url"] = "https://social.example" + node;
  }
  return WriteJson(answer);
}

}  // namespace tarnwick
