// The tables, pictures and templates that ship with the game, found by path without an extension.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"

namespace tarnwick {

class Node;

// What is known of a picture without loading it. Its pixels are the host's business.
struct SpriteInfo {
  std::string path;
  Vec2 size{0};
  Insets slice;
  std::string format;
  // The sizes that exist as files, in percent, smallest first.
  std::vector<int> scales;
  // The file's bytes, for a picture that did not come from the resources.
  std::string encoded;
};

// Empty for no picture.
using Sprite = std::shared_ptr<const SpriteInfo>;

// A picture from a PNG or JPEG file's bytes, such as a downloaded portrait.
Sprite SpriteFromBytes(std::string bytes, Vec2 size);

// Whatever is asked for and missing is logged once.
class Resources {
 public:
  using Template = std::function<Node&(Node& parent)>;

  explicit Resources(std::filesystem::path folder);
  virtual ~Resources() = default;

  const std::filesystem::path& Folder() const { return folder_; }

  virtual std::optional<std::string> Text(std::string_view path);

  Sprite GetSprite(std::string_view path);
  // Every picture in a folder, with numbered names in numeric order.
  std::vector<Sprite> GetSprites(std::string_view folder);

  void AddTemplate(std::string path, Template build);
  Node* Instantiate(std::string_view path, Node& parent);

  void ReportMissing(std::string_view path);

 private:
  void LoadSpriteIndex();

  std::filesystem::path folder_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, Template, std::less<>> templates_;
  std::set<std::string> reported_;
};

// From the running game's resources.
Sprite LoadSprite(std::string_view path);
std::optional<std::string> LoadText(std::string_view path);

}  // namespace tarnwick
