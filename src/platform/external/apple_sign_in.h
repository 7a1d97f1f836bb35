// The platform's Apple sign-in, which yields an identity token for the backend.
#pragma once

#include <string>

#include "platform/external/reply.h"

namespace tarnwick {

class AppleSignIn {
 public:
  struct Identity {
    std::string token;
    std::string userId;
    std::string email;
    std::string displayName;
  };

  virtual ~AppleSignIn() = default;

  virtual void SignIn(Reply<Identity> reply) = 0;
};

}  // namespace tarnwick
