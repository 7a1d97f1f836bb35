/*
 * Runs a chain of callbacks: start the cloud services, sign in unless already signed in, then
 * start configuration and analytics. Each step first checks the result of the one before, and a
 * failure is logged and ends the chain. Success is recorded per runtime, where Initialized reads
 * it.
 */
#include "services/config/gaming_services_manager.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/engine/node.h"
#include "platform/external/cloud_services.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/configuration_manager.h"

namespace tarnwick {
namespace {

struct CloudStart {
  bool initialized = false;
};

bool Succeeded(const Result<>& step) {
  if (step) return true;
  const std::string text = "The cloud services did not start: " + step.Error().message;
  // Playing without a server is nothing to complain of.
  if (step.Error().refused) {
    Log::Error("{}", text);
  } else {
    Log::Info("{}", text);
  }
  return false;
}

}  // namespace

bool GamingServicesManager::Initialized() { return RuntimeState<CloudStart>().initialized; }

void GamingServicesManager::OnCreate() { PublishInstance(); }

void GamingServicesManager::OnStart() {
  Log::Info("Initializing the cloud services");
  Service<CloudServices>().Initialize(Environment(), On(&GamingServicesManager::SignIn));
}

void GamingServicesManager::SignIn(const Result<>& initialization) {
  if (!Succeeded(initialization)) return;
  if (Service<CloudServices>().IsSignedIn()) {
    // An existing sign-in joins the same path with a successful result, so what follows happens in
    // both cases.
    Finish(Done());
    return;
  }
  Log::Info("Signing in to the cloud services");
  Service<CloudServices>().SignInAnonymously(On(&GamingServicesManager::Finish));
}

void GamingServicesManager::Finish(const Result<>& signIn) {
  if (!Succeeded(signIn)) return;
  Log::Info("Player id: {}", Service<CloudServices>().PlayerId());
  // Does nothing if the configuration manager does not exist yet. One created later sees the flag
  // set below and starts the fetch itself.
  ConfigurationManager::Initialize();
  AnalyticsManager::InitializeAnalytics();
  RuntimeState<CloudStart>().initialized = true;
  Log::Info("The cloud services are initialized and signed in");
}

}  // namespace tarnwick
