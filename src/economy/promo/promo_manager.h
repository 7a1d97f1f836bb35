// The maker's other games, from the catalogue "Promo/Promo", and the choice of which to show.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

struct PromoAppInfo {
  // Its page in the store that this build is for.
  std::optional<std::string> AppLink() const;
  void OpenStorePage() const;

  std::string name;
  std::string type = "Regular";
  // The paths of its logo, icon and screenshot.
  std::string label;
  std::string icon;
  std::string screen;
  // The path of a template that takes the place of the alert's standard layout, or empty.
  std::string dialog;
  std::map<std::string, std::string, std::less<>> links;
};

// The applications that it answers last as long as the runtime.
class PromoManager {
 public:
  // An empty name is ignored.
  static void SetFeatureName(const std::string& name);
  static void SetLaunchFeatureName(const std::string& name);
  static void SetLaunchTitleEnabled(bool enabled);
  // From a JSON list of names.
  static void UpdateExclusionList(std::string_view json);

  static bool HasLaunchFeature();
  static const PromoAppInfo* GetLaunchFeatureApp();
  // More often than not the featured one. Null when there is nothing to promote.
  static const PromoAppInfo* GetRandomPromoApp();
};

}  // namespace tarnwick
