// Draws a draw list with an SDL renderer. Everything is rasterised for its size on screen when it
// is first shown, and let go when it has not been shown for a while.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/desktop/graphics/fonts.h"
#include "platform/engine/draw_list.h"

namespace tarnwick {

class Painter {
 public:
  Painter(SDL_Renderer& renderer, Resources& resources, Fonts& fonts)
      : renderer_(renderer), resources_(resources), fonts_(fonts) {}

  // While something changes size it is stretched from a raster at hand. Then the answer is false,
  // and painting the same list again makes it sharp.
  bool Paint(const DrawList& list);
  // `now` is in seconds.
  void ReleaseUnused(double now);
  void ReleaseAll() { subjects_.clear(); }

 private:
  struct Texture {
    PixelSize madeFor;
    PixelSize size;
    SdlTexture texture;
    bool opaque = false;
    std::uint64_t lastFrame = 0;
    double lastUsed = 0;
  };

  // What is painted, whatever its size on screen.
  struct Subject {
    tarnwick::Paint paint;
    Vec2 size;

    bool operator==(const Subject&) const = default;
  };

  struct SubjectHash {
    std::size_t operator()(const Subject& subject) const;
  };

  struct Textures {
    std::vector<Texture> made;
    // Sizes that were asked for and stretched, in this frame and the one before.
    std::vector<std::pair<PixelSize, std::uint64_t>> stretched;
  };

  void Draw(const DrawCommand& command);
  void FillPlain(const DrawCommand& command, Color fill, PixelSize size);
  Texture& TextureFor(const DrawCommand& command, PixelSize size);
  Texture* StandIn(Textures& textures, PixelSize size);
  Texture MakeTexture(const DrawCommand& command, PixelSize size);
  Raster Rasterise(const DrawCommand& command, PixelSize size);

  SDL_Renderer& renderer_;
  Resources& resources_;
  Fonts& fonts_;
  std::unordered_map<Subject, Textures, SubjectHash> subjects_;
  std::uint64_t frame_ = 0;
  double now_ = 0;
  bool sharp_ = true;
};

}  // namespace tarnwick
