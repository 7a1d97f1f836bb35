// A device without a window or a speaker. It measures text with the real fonts, remembers what it
// was asked to do, and can paint a frame into a file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/host.h"
#include "platform/engine/resources.h"

namespace tarnwick {

// The game's real resources, with texts that a test may replace or take away.
class TestResources final : public Resources {
 public:
  TestResources();

  std::optional<std::string> Text(std::string_view path) override;

  std::map<std::string, std::optional<std::string>, std::less<>> replacedTexts;
};

class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(Resources& resources);
  ~HeadlessHost() override;

  // Paints one frame in software, as the window would.
  void Paint(const DrawList& list, Vec2 screenSize, double time);
  // These paint until everything is sharp.
  void SavePicture(const DrawList& list, Vec2 screenSize, const std::filesystem::path& file);
  Color ColorAt(const DrawList& list, Vec2 screenSize, Vec2 pixel);

  float TextWidth(Font font, std::string_view text) override;
  void PlaySound(int voice, const std::string& path) override;
  void StopSound(int voice) override;
  void SetTextInput(std::optional<Rect> field) override { textInput = field.has_value(); }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
  bool IsFullScreen() const override { return fullScreen; }
  void SetFullScreen(bool on) override { fullScreen = on; }
  std::vector<Vec2> Resolutions() const override { return resolutions; }

  std::vector<std::string> playedSounds;
  std::vector<std::string> stoppedSounds;
  std::vector<std::string> openedLinks;
  std::string clipboard;
  std::vector<Vec2> resolutions{{1920, 1080}};
  bool textInput = false;
  bool fullScreen = false;

 private:
  class Screen;

  std::unique_ptr<Screen> screen_;
  std::map<int, std::string> voices_;
};

}  // namespace tarnwick
