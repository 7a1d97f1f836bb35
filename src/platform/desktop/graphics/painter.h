// Draws a draw list with an SDL renderer. Everything is rasterised for its size on screen when it
// is first shown, and let go when it has not been shown for a while.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/desktop/graphics/fonts.h"
#include "platform/desktop/graphics/strokes.h"
#include "platform/engine/draw_list.h"

namespace tarnwick {

class Painter {
 public:
  Painter(SDL_Renderer& renderer, Resources& resources, Fonts& fonts);

  // A software renderer keeps its picture, so only what has changed is painted again.
  bool KeepsPicture() const { return keepsPicture_; }
  // Answers the areas that it painted, which are none if the picture is the same.
  std::vector<Area> Paint(const DrawList& list);
  // Whether painting that would change nothing. While something changes size it is stretched from
  // a raster at hand, and painting the same list again makes it sharp.
  bool Shows(const DrawList& list) const { return sharp_ && !shown_.empty() && list == list_; }
  // For when the screen has lost its picture.
  void Forget() {
    shown_.clear();
    underlay_ = {};
  }

  // `now` is in seconds.
  void ReleaseUnused(double now);
  void ReleaseAll();

 private:
  // A copy with an opacity made part of it: the software renderer blends that several times faster
  // than it fades a picture as it blends it.
  struct Faded {
    std::uint8_t alpha = 0;
    SdlTexture texture;
    std::uint64_t lastFrame = 0;
    double lastUsed = 0;
  };

  struct Texture {
    PixelSize madeFor;
    PixelSize size;
    SdlTexture texture;
    bool opaque = false;
    // Where the raster is not clear, and where it is opaque, in its own pixels.
    Area ink{};
    Covers covers{};
    // The raster, kept once it is shown faded.
    SdlSurface raster;
    std::vector<Faded> faded;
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

  // What lay under the first stroke that changed, where the screen changed, as opaque copies. While
  // the same area changes frame after frame beneath the same strokes, one copy stands for them all.
  struct Underlay {
    std::vector<Area> areas;
    Strokes strokes;
    std::vector<SdlTexture> pictures;
  };

  void Draw(const Strokes& strokes, const std::vector<Area>& areas);
  SdlTexture CopyOf(const Area& area);
  void PutBack(SDL_Texture& copy, const Area& area);
  std::optional<Stroke> StrokeFor(const DrawCommand& command);
  static Area OnScreen(Area part, const Texture& texture, const Area& target,
                       SDL_RendererFlip flip);
  Texture& TextureFor(const DrawCommand& command, PixelSize size);
  SDL_Texture* FadedCopy(Texture& texture, const DrawCommand& command, std::uint8_t alpha);
  Texture* StandIn(Textures& textures, PixelSize size);
  Texture MakeTexture(const DrawCommand& command, PixelSize size);
  Raster Rasterise(const DrawCommand& command, PixelSize size);

  SDL_Renderer& renderer_;
  Resources& resources_;
  Fonts& fonts_;
  bool keepsPicture_;
  DrawList list_;
  Strokes shown_;
  std::vector<Area> changed_;
  Underlay underlay_;
  std::unordered_map<Subject, Textures, SubjectHash> subjects_;
  std::uint64_t frame_ = 0;
  double now_ = 0;
  bool sharp_ = true;
};

}  // namespace tarnwick
