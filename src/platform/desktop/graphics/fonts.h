// Measures and rasterises text. What a font lacks is taken from a fallback font.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_ttf.h>

#include "platform/desktop/graphics/bitmap.h"
#include "platform/engine/draw_list.h"

namespace tarnwick {

class Fonts {
 public:
  explicit Fonts(Resources& resources);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  // At a font size of 1.
  float Width(Font font, std::string_view text);
  // White, to be tinted.
  Raster Rasterise(const TextPaint& paint, PixelSize size, float pixelsPerUnit);

 private:
  // A font file, opened twice so that measuring never disturbs the size being drawn.
  struct Face {
    // In memory, because FreeType reads it in very small pieces.
    std::unique_ptr<void, FreeWith<SDL_free>> file;
    std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>> measuring;
    std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>> drawing;
  };

  struct Run {
    const Face* face;
    std::string text;
  };

  const Face* Open(const std::string& name);
  const Face* FaceFor(Font font, char32_t character);
  std::vector<Run> SplitByFace(Font font, std::string_view text);

  Resources& resources_;
  std::map<std::string, Face> faces_;
};

}  // namespace tarnwick
