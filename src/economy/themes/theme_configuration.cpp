/*
 * Turns one JSON record of the catalogue into a ThemeConfiguration. The constructor copies what it
 * needs out of the record, so nothing here goes back to the JSON later. Paths are put together on
 * request from the stored base path and a file name.
 */
#include "economy/themes/theme_configuration.h"

#include <nlohmann/json.hpp>

#include "platform/core/enums.h"

namespace tarnwick {
namespace {

Vec2 ReadPoint(const Json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

// The JSON counts channels from 0 to 255 and Color from 0 to 1, so [255, 51, 0] becomes (1, 0.2,
// 0).
Color ReadColor(const Json& channels) {
  const auto channel = [&](std::size_t index) { return channels.at(index).get<float>() / 255; };
  return {channel(0), channel(1), channel(2)};
}

}  // namespace

// None is ruled out first, since a "Universal" effect would otherwise match it too.
bool ThemePrefabConfiguration::AppearsIn(ThemePosition scene) const {
  return scene != ThemePosition::None && (type == "Universal" || type == Enums::Name(scene));
}

ThemeConfiguration::ThemeConfiguration(const Json& record)
    : id_(record.at("id")),
      name_(record.at("name")),
      basePath_(record.at("basePath")),
      category_(Enums::Parse<ThemeCategory>(record.at("category").get<std::string>())),
      color_(ReadColor(record.at("color"))),
      pivot_(ReadPoint(record.at("pivot"))),
      anchorMin_(ReadPoint(record.at("anchorMin"))),
      anchorMax_(ReadPoint(record.at("anchorMax"))),
      cost_(record.at("cost")),
      currency_(record.at("currency")),
      playFabId_(record.value("playFabId", "")) {
  for (const auto& [image, file] : record.at("images").items()) images_[image] = file;
  // Effects may be left out of a record, but a record without "images" throws above.
  for (const Json& prefab : record.value("prefabs", Json::array())) {
    prefabs_.push_back({prefab.at("file"), prefab.at("type"), prefab.at("position")});
  }
}

std::optional<std::string> ThemeConfiguration::GetImagePath(std::string_view imageName) const {
  const auto found = images_.find(imageName);
  return found == images_.end() ? std::nullopt : std::optional(PathOf(found->second));
}

std::string ThemeConfiguration::GetPrefabPath(const ThemePrefabConfiguration& prefab) const {
  return PathOf(prefab.file);
}

// With a basePath of "Winter", the file "Snow" becomes "Themes/Winter/Snow".
std::string ThemeConfiguration::PathOf(const std::string& file) const {
  return "Themes/" + basePath_ + "/" + file;
}

}  // namespace tarnwick
