// The desktop window, and the loop that runs the engine in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/graphics/painter.h"
#include "platform/desktop/mixer.h"
#include "platform/engine/engine.h"

namespace tarnwick {

class WindowHost final : public Host {
 public:
  struct Options {
    // By default, what suits the display.
    std::optional<PixelSize> size;
    bool fullScreen = false;
  };

  // Throws when there is no display.
  WindowHost(Resources& resources, const Options& options);

  // Until the game quits, the window is closed or the process is asked to end.
  void Run(Engine& engine);

  float TextWidth(Font font, std::string_view text) override { return fonts_.Width(font, text); }
  void PlaySound(int voice, const std::string& path) override { mixer_.Play(voice, path); }
  void StopSound(int voice) override { mixer_.Stop(voice); }
  void SetTextInput(std::optional<Rect> field) override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  void OpenLink(const std::string& url) override;
  bool IsFullScreen() const override;
  void SetFullScreen(bool fullScreen) override;
  std::vector<Vec2> Resolutions() const override;

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  void Wait(const Engine& engine, std::chrono::steady_clock::time_point frameBegan);
  void HandleEvents(Engine& engine);
  void HandleEvent(const SDL_Event& event, Engine& engine);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void Present(Engine& engine);
  void Show(const std::vector<Area>& painted);
  Vec2 Points() const;
  Vec2 Pixels() const;

  Video video_;
  SdlWindow window_;
  SdlRenderer renderer_;
  Fonts fonts_;
  Painter painter_;
  Mixer mixer_;

  FramePacer pacer_;
  DrawList drawing_;
  bool inBackground_ = false;
};

}  // namespace tarnwick
