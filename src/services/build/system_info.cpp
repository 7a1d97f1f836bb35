/*
 * Answers platform questions from per-runtime state, which starts as the build's own flavour until
 * RunAs replaces it.
 */
#include "services/build/system_info.h"

#include "platform/core/runtime.h"

namespace tarnwick {
namespace {

struct Flavour {
  PlatformType platform = PlatformType::TARNWICK_FLAVOUR;
  bool onMac = false;
};

}  // namespace

PlatformType SystemInfoManager::Platform() { return RuntimeState<Flavour>().platform; }

bool SystemInfoManager::IsAndroid() {
  using enum PlatformType;
  return Platform() == Google || Platform() == Amazon || Platform() == Samsung;
}

bool SystemInfoManager::IsRunningOnMac() { return !IsAndroid() && RuntimeState<Flavour>().onMac; }

void SystemInfoManager::RunAs(PlatformType platform, bool onMac) {
  // Both fields are replaced together, so a call without onMac also clears an earlier true.
  RuntimeState<Flavour>() = {platform, onMac};
}

}  // namespace tarnwick
