/*
 * Reads the index of pictures once, when built, and answers sprite requests from that map without
 * touching the disk; texts are read from their files on each call. Templates are kept as functions
 * and run on request. What a lookup cannot find goes through ReportMissing and comes back as an
 * empty result, so callers have to check for it.
 */
#include "platform/engine/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  // An empty file sets the stream's fail bit here, but str() still gives an empty string, so the
  // file counts as found.
  text << file.rdbuf();
  return std::move(text).str();
}

SpriteInfo ReadSpriteInfo(const std::string& path, const Json& entry) {
  // A picture without a slice gets four zeros. The other fields are required: at() throws, which
  // ends the reading of the index.
  const auto slice = entry.value("slice", std::array<float, 4>{});
  return {.path = path,
          .size = {entry.at("width").get<float>(), entry.at("height").get<float>()},
          .slice = {slice[0], slice[1], slice[2], slice[3]},
          .format = entry.at("format"),
          .scales = entry.at("scales").get<std::vector<int>>()};
}

}  // namespace

Sprite SpriteFromBytes(std::string bytes, Vec2 size) {
  return std::make_shared<SpriteInfo>(SpriteInfo{.size = size, .encoded = std::move(bytes)});
}

Resources::Resources(std::filesystem::path folder) : folder_(std::move(folder)) {
  try {
    LoadSpriteIndex();
  } catch (const std::exception& error) {
    // The pictures entered before the failure stay in the map.
    Log::Error("The index of pictures cannot be read: {}", error.what());
  }
}

std::optional<std::string> Resources::Text(std::string_view path) {
  for (const char* extension : {".json", ".txt"}) {
    if (auto text = ReadFile(folder_ / (std::string(path) + extension))) return text;
  }
  ReportMissing(path);
  return std::nullopt;
}

Sprite Resources::GetSprite(std::string_view path) {
  const auto found = sprites_.find(path);
  if (found != sprites_.end()) return found->second;
  ReportMissing(path);
  return nullptr;
}

std::vector<Sprite> Resources::GetSprites(std::string_view folder) {
  // The slash keeps "ui" from matching "uikit/a"; pictures in subfolders do match.
  const std::string prefix = std::string(folder) + '/';
  std::vector<Sprite> found;
  for (const auto& [path, sprite] : sprites_) {
    if (path.starts_with(prefix)) found.push_back(sprite);
  }
  // Shorter paths first, then by letters: icon2 comes before icon10, which plain text order would
  // reverse.
  std::ranges::sort(found, {}, [](const Sprite& sprite) {
    return std::pair(sprite->path.size(), std::string_view(sprite->path));
  });
  if (found.empty()) ReportMissing(folder);
  return found;
}

void Resources::AddTemplate(std::string path, Template build) {
  templates_.insert_or_assign(std::move(path), std::move(build));
}

Node* Resources::Instantiate(std::string_view path, Node& parent) {
  const auto found = templates_.find(path);
  if (found != templates_.end()) return &found->second(parent);
  ReportMissing(path);
  return nullptr;
}

void Resources::ReportMissing(std::string_view path) {
  if (reported_.emplace(path).second) Log::Warning("Missing resource: {}", path);
}

void Resources::LoadSpriteIndex() {
  // Named outright because the constructor runs this, when an override is not yet in force.
  // Without the file, "{}" gives an empty index.
  const Json index = ParseJson(Resources::Text("sprites").value_or("{}"));
  for (const auto& [path, entry] : index.items()) {
    sprites_[path] = std::make_shared<SpriteInfo>(ReadSpriteInfo(path, entry));
  }
}

Sprite LoadSprite(std::string_view path) { return GetEngine().GetResources().GetSprite(path); }

std::optional<std::string> LoadText(std::string_view path) {
  return GetEngine().GetResources().Text(path);
}

}  // namespace tarnwick
