// The addresses, keys and identifiers of this build, from the table "Data/Settings".
#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace tarnwick {

// A new setting is a member here, its name in the description below, and a line in the table.
struct BuildSettings {
  // Read on first use. Every setting is empty when the table cannot be read.
  static const BuildSettings& Get();

  std::string serverUrl;
  std::string titleId;
  std::string appleServiceId;
  std::string roomsAppId;
  std::string adSdkKey;

  std::string attributionKey;
  std::string appleStoreId;
  std::string storeAppId;

  std::string storePage;
  std::string supportPage;
  std::string privacyPolicy;
  std::string termsOfService;
  std::string socialPage;
};
BOOST_DESCRIBE_STRUCT(BuildSettings, (),
                      (serverUrl, titleId, appleServiceId, roomsAppId, adSdkKey, attributionKey,
                       appleStoreId, storeAppId, storePage, supportPage, privacyPolicy,
                       termsOfService, socialPage))

}  // namespace tarnwick
