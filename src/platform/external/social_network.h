// The social network's sign-in and its Graph requests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/external/picture.h"
#include "platform/external/reply.h"

namespace tarnwick {

class SocialNetwork {
 public:
  struct AccessToken {
    std::string text;
    std::string userId;
  };

  struct Login {
    bool cancelled = false;
    // Holds the access token, so it must stay out of the log.
    std::string rawResult;
  };

  struct FormField {
    std::string name;
    std::string value;
    // Set when the value is the content of a file.
    std::string fileName;
  };

  virtual ~SocialNetwork() = default;

  // False on a platform that has no social network, where the screens do not offer one.
  virtual bool IsPresent() const = 0;
  virtual void Initialize(sigc::slot<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  virtual void LogIn(const std::vector<std::string>& readPermissions, Reply<Login> reply) = 0;
  virtual void LogOut() = 0;
  // None while nobody is logged in.
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }

  // These answer with the raw result text.
  virtual void Get(const std::string& path, Reply<std::string> reply) = 0;
  virtual void Post(const std::string& path, const std::vector<FormField>& form,
                    Reply<std::string> reply) = 0;

  virtual void DownloadPicture(const std::string& url, Reply<EncodedPicture> reply) = 0;
};

}  // namespace tarnwick
