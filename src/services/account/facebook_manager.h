// Signs the player in to the social network and reads the profile, the friends and the picture.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>
#include <sigc++/sigc++.h>

#include "platform/core/topic.h"
#include "platform/engine/long_lived.h"
#include "platform/engine/resources.h"
#include "platform/external/social_network.h"
#include "services/account/facebook_graph.h"
#include "services/account/sign_in_handler.h"

namespace tarnwick {

class FacebookManager final : public LongLived<FacebookManager> {
 public:
  enum class ManagerState { Started, Initializing, Initialized, SigningIn, SignedIn };
  BOOST_DESCRIBE_NESTED_ENUM(ManagerState, Started, Initializing, Initialized, SigningIn, SignedIn)

  struct PlayerInfo {
    FacebookUser profile;
    std::optional<std::vector<FacebookUser>> friends;
    Sprite picture;
  };

  using Permissions = std::vector<std::string>;
  using SuccessHandler = sigc::slot<void(bool succeeded)>;
  using PictureHandler = sigc::slot<void(const FacebookUser& user, const Sprite& picture)>;

  static constexpr Topic<void> USER_STATE_UPDATED{"FacebookUserStateUpdated"};

  explicit FacebookManager(bool debugMode = false) : debugMode_(debugMode) {}

  static void Signin(const SignInHandler& handler);
  static void Signout();

  static ManagerState State();
  static bool IsFacebookEnabled() { return State() == ManagerState::SignedIn; }
  static bool IsFacebookRequired() { return false; }
  // Whether the platform has the social network at all.
  static bool IsAvailable();
  static std::string AccessToken();
  // Empty until the first profile has arrived.
  static FacebookUser CurrentUser();
  static Sprite ProfileSprite();

  static void ShareScreenShot(const std::string& message, const std::string& jpeg,
                              const SuccessHandler& handler);
  static void SendAppInvite(const SuccessHandler& /*completionHandler*/) {}

  static std::string GetPictureURL(const std::string& facebookID, std::optional<int> width,
                                   std::optional<int> height, std::string_view type = {});

  void StartLoginToFacebook(const Permissions& scope, const SignInHandler& handler);
  bool HasPermissions(const Permissions& permissions) const;
  void RequestPermission(const std::string& permission, const SuccessHandler& handler);
  void RequestPermissions(const Permissions& permissions, const SuccessHandler& handler);
  void LoadUserData(const SignInHandler& handler);
  void FetchLoggedInPlayerInfo(const Reply<PlayerInfo>& handler);
  void LoadPicture(const FacebookUser& user, const PictureHandler& block);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;

  // Unlike a slot that binds the handler, this one is still called when the handler's target has
  // gone, so a closed dialog cannot leave a sign-in half done.
  template <class T, class Handler>
  Reply<T> Then(void (FacebookManager::*method)(const Result<T>&, const Handler&),
                const Handler& handler) {
    return On(
        [this, method, handler](const Result<T>& result) { (this->*method)(result, handler); });
  }

  void SetCurrentState(ManagerState state);
  void Debug(std::string_view text) const;

  Routine LaunchFacebookInit();
  void OnFacebookInitComplete();
  Routine CheckLoginState();
  Routine LoadUserDataDelayed();
  static Routine CheckFacebookAutoLogin();

  Routine LoginToFacebook(Permissions scope, SignInHandler handler);
  Routine WaitForSigninToComplete(SignInHandler handler);
  void LoginAnswered(const Result<SocialNetwork::Login>& login, const SignInHandler& handler);

  void Grant(const Permissions& permissions);
  void PermissionsAnswered(const Result<std::string>& answer, const SignInHandler& handler);
  void ProfileAnswered(const Result<std::string>& answer, const Reply<PlayerInfo>& handler);
  void PlayerInfoFetched(const Result<PlayerInfo>& info, const SignInHandler& handler);
  void DownloadPicture(const std::string& url, const std::string& path,
                       const sigc::slot<void(const Sprite&)>& done);
  void PostPhoto(const std::string& message, const std::string& jpeg,
                 const SuccessHandler& handler);

  bool debugMode_;
  ManagerState currentState_ = ManagerState::Started;
  PlayerInfo loggedIn_;
  Permissions grantedPermissions_;
  std::map<std::string, Sprite> imageCache_;
};

}  // namespace tarnwick
