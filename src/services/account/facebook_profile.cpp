// The Graph requests: permissions, profile, pictures and photos.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "services/account/facebook_manager.h"
#include "services/notifications/notification_manager.h"

namespace tarnwick {
namespace {

constexpr const char* kProfilePath =
    "/me?fields=id,first_name,name,friends.limit(100).fields(first_name,id)";
constexpr int kPictureSize = 128;
constexpr int kPhotoNumbers = 1'000'000;

SocialNetwork& Sdk() { return Service<SocialNetwork>(); }

bool IsLoggedInUser(const std::string& id) {
  const auto token = Sdk().CurrentAccessToken();
  return token && token->userId == id;
}

void LogMembers(const FacebookUser& user) {
  if (!user.firstName.empty()) Log::Info("first_name");
  if (!user.name.empty()) Log::Info("name");
  if (!user.id.empty()) Log::Info("id");
}

}  // namespace

void FacebookManager::LoadUserData(const SignInHandler& handler) {
  Debug(fmt::format("LoadUserData: {}", Sdk().IsLoggedIn()));
  // What a sign-out leaves in memory must not pass for the next user's.
  if (!loggedIn_.profile.id.empty() && !IsLoggedInUser(loggedIn_.profile.id)) {
    loggedIn_ = {};
    grantedPermissions_.clear();
    imageCache_.clear();
  }
  Sdk().Get("/me/permissions", Then(&FacebookManager::PermissionsAnswered, handler));
}

void FacebookManager::PermissionsAnswered(const Result<std::string>& answer,
                                          const SignInHandler& handler) {
  Debug("LoadUserData-> " + (answer ? *answer : answer.Error().message));
  if (answer) {
    Grant(ParsePermissions(*answer));
    Debug(fmt::format("Permissions: {}", fmt::join(grantedPermissions_, ",")));
  } else {
    Log::Error("{}", answer.Error().message);
  }
  FetchLoggedInPlayerInfo(Then(&FacebookManager::PlayerInfoFetched, handler));
}

void FacebookManager::PlayerInfoFetched(const Result<PlayerInfo>& info,
                                        const SignInHandler& handler) {
  if (!info) {
    SetCurrentState(ManagerState::Initialized);
    return handler(info.Error().message);
  }
  NotificationManager::PostNotification(this, Notifications::kUserProfileUpdated);
  SetCurrentState(ManagerState::SignedIn);
  handler(std::nullopt);
}

void FacebookManager::FetchLoggedInPlayerInfo(const Reply<PlayerInfo>& handler) {
  Debug("FetchLoggedInPlayerInfo");
  if (loggedIn_.picture && loggedIn_.friends) return handler(loggedIn_);
  Sdk().Get(kProfilePath, Then(&FacebookManager::ProfileAnswered, handler));
}

void FacebookManager::ProfileAnswered(const Result<std::string>& answer,
                                      const Reply<PlayerInfo>& handler) {
  Log::Info("APICallback");
  const FacebookUser profile = answer ? DeserializeJSONProfile(*answer) : FacebookUser();
  // Without an id the player would pass for another user, whose progress this is not.
  if (profile.id.empty()) {
    const auto error =
        answer ? ServiceError{.message = "The profile is incomplete"} : answer.Error();
    Log::Error("{}", error.message);
    return handler(error);
  }
  loggedIn_.profile = profile;
  loggedIn_.friends = DeserializeJSONFriends(*answer);
  LoadPicture(profile, On([this, handler](const FacebookUser& /*user*/, const Sprite& picture) {
                Log::Info("MyPictureCallback");
                loggedIn_.picture = picture;
                handler(loggedIn_);
              }));
}

std::string FacebookManager::GetPictureURL(const std::string& facebookID, std::optional<int> width,
                                           std::optional<int> height, std::string_view type) {
  std::string path = fmt::format("/{}/picture?g", IsLoggedInUser(facebookID) ? "me" : facebookID);
  if (width) path += fmt::format("&width={}", *width);
  if (height) path += fmt::format("&height={}", *height);
  if (!type.empty()) path += fmt::format("&type={}", type);
  return path + "&redirect=false";
}

void FacebookManager::LoadPicture(const FacebookUser& user, const PictureHandler& block) {
  LogMembers(user);
  const auto done = [user, block](const Sprite& picture) { block(user, picture); };
  const std::string path = GetPictureURL(user.id, kPictureSize, kPictureSize);
  if (imageCache_.contains(path)) return done(imageCache_[path]);

  Sdk().Get(path, On([this, path, done](const Result<std::string>& answer) {
              if (answer) return DownloadPicture(DeserializePictureURLString(*answer), path, done);
              Log::Error("{}", answer.Error().message);
              done(nullptr);
            }));
}

void FacebookManager::DownloadPicture(const std::string& url, const std::string& path,
                                      const sigc::slot<void(const Sprite&)>& done) {
  Sdk().DownloadPicture(url, On([this, path, done](const Result<EncodedPicture>& picture) {
                          if (!picture) {
                            Log::Error("{}", picture.Error().message);
                            return done(LoadSprite("Player/DefaultCameo"));
                          }
                          imageCache_[path] = SpriteFromBytes(
                              picture->encoded, Vec2(picture->width, picture->height));
                          done(imageCache_[path]);
                        }));
}

void FacebookManager::ShareScreenShot(const std::string& message, const std::string& jpeg,
                                      const SuccessHandler& handler) {
  FacebookManager* self = SharedInstance<FacebookManager>().Get();
  if (!self) return handler(false);
  self->RequestPermission("publish_actions", self->On([=](bool granted) {
    if (!granted) return handler(false);
    self->PostPhoto(message, jpeg, handler);
  }));
}

void FacebookManager::PostPhoto(const std::string& message, const std::string& jpeg,
                                const SuccessHandler& handler) {
  const std::string fileName = fmt::format("Halcyra{}.jpg", RandomRange(0, kPhotoNumbers));
  const auto answered = [this, handler](const Result<std::string>& answer) {
    if (!answer) {
      Log::Error("Photo upload failed: {} ({})", answer.Error().message,
                 fmt::join(grantedPermissions_, ","));
    }
    handler(static_cast<bool>(answer));
  };
  Sdk().Post("/me/photos", {{"image", jpeg, fileName}, {"message", message}}, On(answered));
}

}  // namespace tarnwick
