/*
 * Paints draw lists into a memory surface with a software renderer, and notes sounds as they start
 * and stop. Screen keeps one surface, renderer and painter, and rebuilds the three when the size
 * changes. Ordinary frames are painted only if the painter does not show them already, while
 * pictures and colour reads paint afresh through PaintSharp.
 */
#include "support/headless/headless_host.h"

#include <SDL_image.h>

#include "platform/desktop/graphics/painter.h"
#include "platform/desktop/system/paths.h"

namespace tarnwick {

TestResources::TestResources() : Resources(ResourceFolder()) {}

// An entry without a value makes the text missing, while no entry at all leaves the real one.
std::optional<std::string> TestResources::Text(std::string_view path) {
  const auto replaced = replacedTexts.find(path);
  return replaced != replacedTexts.end() ? replaced->second : Resources::Text(path);
}

class HeadlessHost::Screen {
 public:
  explicit Screen(Resources& resources) : resources_(resources), fonts_(resources) {}

  Fonts& GetFonts() { return fonts_; }

  Painter& PainterFor(Vec2 screenSize) {
    const PixelSize size = RoundToPixels(screenSize);
    if (!surface_ || SizeOf(*surface_) != size) {
      // The painter uses the renderer, and the renderer its surface, so they have to go in this
      // order.
      painter_.reset();
      renderer_.reset();
      surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888));
      renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
      painter_.emplace(*renderer_, resources_, fonts_);
    }
    return *painter_;
  }

  SDL_Surface& PaintSharp(const DrawList& list, Vec2 screenSize) {
    Painter& painter = PainterFor(screenSize);
    painter.ReleaseAll();
    painter.Paint(list);
    // What the first pass could not yet show as asked gets a second one.
    if (!painter.Shows(list)) painter.Paint(list);
    return *surface_;
  }

 private:
  Resources& resources_;
  Fonts fonts_;
  SdlSurface surface_;
  SdlRenderer renderer_;
  std::optional<Painter> painter_;
};

HeadlessHost::HeadlessHost(Resources& resources) : screen_(std::make_unique<Screen>(resources)) {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Paint(const DrawList& list, Vec2 screenSize, double time) {
  Painter& painter = screen_->PainterFor(screenSize);
  if (!painter.Shows(list)) painter.Paint(list);
  painter.ReleaseUnused(time);
}

void HeadlessHost::SavePicture(const DrawList& list, Vec2 screenSize,
                               const std::filesystem::path& file) {
  if (IMG_SavePNG(&screen_->PaintSharp(list, screenSize), file.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + file.string() + ": " + IMG_GetError());
  }
}

Color HeadlessHost::ColorAt(const DrawList& list, Vec2 screenSize, Vec2 pixel) {
  const PixelSize at = pixel;
  const Pixel found = RowOf(screen_->PaintSharp(list, screenSize), at.y)[at.x];
  // Packs the channels as red, green, blue: 0x12, 0x34 and 0x56 give 0x123456.
  return Color::Hex(found.r << 16U | found.g << 8U | found.b);
}

float HeadlessHost::TextWidth(Font font, std::string_view text) {
  return screen_->GetFonts().Width(font, text);
}

void HeadlessHost::PlaySound(int voice, const std::string& path) {
  voices_[voice] = path;
  playedSounds.push_back(path);
}

void HeadlessHost::StopSound(int voice) {
  // Taking the voice out means that a second stop, or one for a silent voice, notes nothing.
  if (auto playing = voices_.extract(voice)) stoppedSounds.push_back(std::move(playing.mapped()));
}

}  // namespace tarnwick
