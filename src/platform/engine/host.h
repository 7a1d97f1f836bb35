// What the engine needs of the device that it runs on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"

namespace tarnwick {

enum class Font { Body, Heavy, Title };

class Host {
 public:
  virtual ~Host() = default;

  // The width of one line at a font size of 1.
  virtual float TextWidth(Font font, std::string_view text) = 0;

  // A voice plays one sound at a time, so playing on it again starts over.
  virtual void PlaySound(int voice, const std::string& path) = 0;
  virtual void StopSound(int voice) = 0;

  // Turns the system's text input on, for a field at these pixels (y down), or off.
  virtual void SetTextInput(std::optional<Rect> field) = 0;
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  virtual void OpenLink(const std::string& url) = 0;

  virtual bool IsFullScreen() const = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  // The display's modes in pixels, smallest first.
  virtual std::vector<Vec2> Resolutions() const = 0;
};

}  // namespace tarnwick
