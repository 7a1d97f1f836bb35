/*
 * Measures text and draws it into bitmaps with SDL_ttf. Width and Rasterise both split the text
 * into runs by the face that has its characters, with fallback fonts where the chosen one lacks
 * them. Open loads a font file once and keeps a handle for measuring, while Drawing keeps further
 * handles per size over the same bytes. Rasterise stamps the runs side by side on a common
 * baseline.
 */
#include "platform/desktop/graphics/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/text.h"

namespace tarnwick {
namespace {

// FaceFor indexes this by the number of the Font, so the order must follow the enumeration.
constexpr std::array kFontNames{"Body", "Heavy", "Title"};
constexpr std::array kFallbackNames{"Fallback", "FallbackCjk"};

constexpr int kMeasuringSize = 256;
// A window seldom shows more sizes of one font than this; resizing it brings new ones.
constexpr std::size_t kSizesKept = 24;
// Sizes are whole points, so at 18 dots an inch they come in quarters of a pixel.
constexpr unsigned kDpi = 18;
// 72 / 18 = 4: a size of 20.3 pixels becomes 81 points, which draws at 20.25.
constexpr float kPointsPerPixel = 72.0f / kDpi;
// Half the height of a capital, in font sizes.
constexpr float kBaselineDrop = 0.36f;

// Glyphs carry their shape in the opacity alone.
void Stamp(const SDL_Surface& glyphs, PixelSize at, SDL_Surface& bitmap) {
  for (int y = std::max(0, -at.y); y < std::min(glyphs.h, bitmap.h - at.y); ++y) {
    const auto from = RowOf(glyphs, y);
    const auto to = RowOf(bitmap, y + at.y);
    for (int x = std::max(0, -at.x); x < std::min(glyphs.w, bitmap.w - at.x); ++x) {
      to[x + at.x].a = std::max(to[x + at.x].a, from[x].a);
    }
  }
}

}  // namespace

Fonts::Fonts(Resources& resources) : resources_(resources) { TTF_Init(); }

Fonts::~Fonts() {
  // The fonts have to be closed before the library shuts down.
  faces_.clear();
  TTF_Quit();
}

float Fonts::Width(Font font, std::string_view text) {
  int total = 0;
  for (const Run& run : SplitByFace(font, text)) {
    int width = 0;
    TTF_SizeUTF8(run.face->measuring.get(), run.text.c_str(), &width, nullptr);
    total += width;
  }
  // The result is in font sizes: 640 pixels at 256 give 2.5, which is 80 units for text of size
  // 32.
  return static_cast<float>(total) / kMeasuringSize;
}

Raster Fonts::Rasterise(const TextPaint& paint, PixelSize size, float pixelsPerUnit) {
  const float fontSize = paint.size * pixelsPerUnit;
  const int points = std::max(1, static_cast<int>(std::lround(fontSize * kPointsPerPixel)));
  std::vector<std::pair<SdlSurface, int>> runs;
  int width = 0;
  for (const Run& run : SplitByFace(paint.font, *paint.text)) {
    TTF_Font* font = Drawing(*run.face, points);
    if (!font) continue;
    SdlSurface glyphs(TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255}));
    if (!glyphs) continue;
    width += glyphs->w;
    runs.emplace_back(std::move(glyphs), TTF_FontAscent(font));
  }

  // Text wider than its box spills evenly: 105 in a box of 100 gets 5 / 2 + 2 = 4 on both sides, a
  // bitmap 108 wide.
  const PixelSize margin{std::max(0, width - size.x) / 2 + 2, std::lround(fontSize / 6) + 1};
  SdlSurface bitmap = NewBitmap(size + 2 * margin);
  SDL_FillRect(bitmap.get(), nullptr, SDL_MapRGBA(bitmap->format, 255, 255, 255, 0));
  const auto baseline = std::lround(static_cast<float>(bitmap->h) / 2 + fontSize * kBaselineDrop);
  int x = (bitmap->w - width) / 2;
  for (const auto& [glyphs, ascent] : runs) {
    // Faces differ in ascent; subtracting each one's own puts them on one baseline.
    Stamp(*glyphs, {x, baseline - ascent}, *bitmap);
    x += glyphs->w;
  }
  return {std::move(bitmap)};
}

Fonts::FontHandle Fonts::OpenFont(const Face& face) {
  FontHandle font;
  ++openings_.opened;
  // The font reads from these bytes for as long as it is open, so the face's file must outlive it.
  SDL_RWops* source = SDL_RWFromConstMem(face.file.get(), static_cast<int>(face.length));
  if (source) font.reset(TTF_OpenFontRW(source, SDL_TRUE, kMeasuringSize));
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  return font;
}

Fonts::Face* Fonts::Open(const std::string& name) {
  const auto [entry, isNew] = faces_.try_emplace(name);
  Face& face = entry->second;
  if (isNew) {
    const auto path = resources_.Folder() / "Fonts" / (name + ".ttf");
    face.file.reset(SDL_LoadFile(path.c_str(), &face.length));
    if (face.file) face.measuring = OpenFont(face);
    // A face that fails stays in the map without a measuring handle, so later calls return null
    // with no new attempt or report.
    if (!face.measuring) resources_.ReportMissing("Fonts/" + name);
  }
  return face.measuring ? &face : nullptr;
}

TTF_Font* Fonts::Drawing(Face& face, int points) {
  if (const auto known = face.drawing.find(points); known != face.drawing.end()) {
    return known->second.get();
  }
  // This closes fonts handed out earlier, so a caller must be done with one before asking for
  // another, as Rasterise is.
  if (face.drawing.size() >= kSizesKept) face.drawing.clear();
  FontHandle font = OpenFont(face);
  if (!font) return nullptr;
  ++openings_.resized;
  if (TTF_SetFontSizeDPI(font.get(), points, kDpi, kDpi) != 0) return nullptr;
  return face.drawing.emplace(points, std::move(font)).first->second.get();
}

Fonts::Face* Fonts::FaceFor(Font font, char32_t character) {
  const auto provides = [character](const Face* face) {
    return face && TTF_GlyphIsProvided32(face->measuring.get(), character);
  };
  Face* own = Open(kFontNames.at(static_cast<std::size_t>(font)));
  if (provides(own)) return own;
  for (const char* name : kFallbackNames) {
    if (Face* fallback = Open(name); provides(fallback)) return fallback;
  }
  // No face has the character, so the chosen font stands in with its missing glyph; this is null
  // if that font did not open.
  return own;
}

std::vector<Fonts::Run> Fonts::SplitByFace(Font font, std::string_view text) {
  std::vector<Run> runs;
  for (const char32_t character : DecodeUtf8(text)) {
    // Control characters, such as line breaks, are dropped.
    Face* face = character >= U' ' ? FaceFor(font, character) : nullptr;
    if (!face) continue;
    // Latin, Chinese and Latin again make three runs if the chosen font lacks Chinese.
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    runs.back().text += EncodeUtf8({&character, 1});
  }
  return runs;
}

}  // namespace tarnwick
