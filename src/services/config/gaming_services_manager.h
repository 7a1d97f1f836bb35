// Starts the cloud services once in a run, and then remote configuration and analytics.
#pragma once

#include <string>

#include "platform/engine/long_lived.h"
#include "platform/external/reply.h"

namespace tarnwick {

class GamingServicesManager final : public LongLived<GamingServicesManager> {
 public:
  static std::string Environment() { return "production"; }
  // Stays false for the whole run when the start fails.
  static bool Initialized();

 private:
  void OnCreate() override;
  void OnStart() override;

  void SignIn(const Result<>& initialization);
  void Finish(const Result<>& signIn);
};

}  // namespace tarnwick
