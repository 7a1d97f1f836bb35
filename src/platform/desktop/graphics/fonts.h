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
  // How often a font has been opened, and given a size to draw at, since the start.
  struct Openings {
    int opened = 0;
    int resized = 0;
    bool operator==(const Openings&) const = default;
  };

  explicit Fonts(Resources& resources);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  // At a font size of 1.
  float Width(Font font, std::string_view text);
  // White, to be tinted.
  Raster Rasterise(const TextPaint& paint, PixelSize size, float pixelsPerUnit);

  const Openings& GetOpenings() const { return openings_; }

 private:
  using FontHandle = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;

  // A font file, opened once for measuring and once for each size that it is drawn at. Changing a
  // font's size forgets every glyph that it has drawn, so a text that changes often, such as a
  // clock, would otherwise be drawn from its outlines each time.
  struct Face {
    // In memory, because FreeType reads it in very small pieces.
    std::unique_ptr<void, FreeWith<SDL_free>> file;
    std::size_t length = 0;
    FontHandle measuring;
    std::map<int, FontHandle> drawing;
  };

  struct Run {
    Face* face;
    std::string text;
  };

  Face* Open(const std::string& name);
  Face* FaceFor(Font font, char32_t character);
  FontHandle OpenFont(const Face& face);
  TTF_Font* Drawing(Face& face, int points);
  std::vector<Run> SplitByFace(Font font, std::string_view text);

  Resources& resources_;
  std::map<std::string, Face> faces_;
  Openings openings_;
};

}  // namespace tarnwick
