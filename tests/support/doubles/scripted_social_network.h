// A social network with one user at the device, or none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/external/social_network.h"
#include "support/doubles/scripted.h"

namespace tarnwick {

// A Graph request is named after its path without the query ("/me", "/me/picture").
class ScriptedSocialNetwork final : public SocialNetwork, public Scripted {
 public:
  struct User {
    std::string id;
    std::string firstName;
    std::string name;
  };

  static std::string TokenOf(const User& owner) { return "social-token-" + owner.id; }

  bool IsPresent() const override { return present; }
  void Initialize(sigc::slot<void()> done) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { ++activations; }
  void LogIn(const std::vector<std::string>& readPermissions, Reply<Login> reply) override;
  void LogOut() override { loggedIn = false; }
  std::optional<AccessToken> CurrentAccessToken() const override;
  void Get(const std::string& path, Reply<std::string> reply) override;
  void Post(const std::string& path, const std::vector<FormField>& form,
            Reply<std::string> reply) override;
  void DownloadPicture(const std::string& url, Reply<EncodedPicture> reply) override;

  // Cleared for a platform that has none.
  bool present = true;
  // Who logs in when asked. Without one a login fails, as it does on the desktop.
  std::optional<User> user;
  bool cancels = false;
  // Set beforehand for a login that the SDK remembers.
  bool loggedIn = false;

  int activations = 0;
  std::vector<std::string> paths;
  std::vector<FormField> lastForm;

 private:
  Result<std::string> Graph(const std::string& node) const;

  bool initialized_ = false;
  std::vector<std::string> permissions_{"email"};
};

}  // namespace tarnwick
