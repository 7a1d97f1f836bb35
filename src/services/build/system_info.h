// Which build this is: its store flavour and its version.
#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

namespace tarnwick {

class SystemInfoManager {
 public:
  enum class PlatformType { Google, Amazon, Samsung, iOS, Windows, Mac, Editor };
  BOOST_DESCRIBE_NESTED_ENUM(PlatformType, Google, Amazon, Samsung, iOS, Windows, Mac, Editor)

  // The build setting TARNWICK_FLAVOUR, unless the runtime was told otherwise.
  static PlatformType Platform();
  static bool IsAndroid();
  // Whether an iOS build finds itself on a Mac.
  static bool IsRunningOnMac();

  // Makes the current runtime answer as another build would.
  static void RunAs(PlatformType platform, bool onMac = false);
};

using PlatformType = SystemInfoManager::PlatformType;

struct CurrentBundleVersion {
  static constexpr std::string_view version = "4.0.5 (40005070)";
  static constexpr int versionCode = 40005070;
};

}  // namespace tarnwick
