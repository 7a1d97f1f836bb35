/*
 * Turns a draw list into strokes, compares them with the strokes on screen, and paints what
 * differs. Paint asks StrokeFor for a stroke for each command, and StrokeFor takes its texture
 * from subjects_, where rasters are kept by what they show and by size in pixels. Draw then
 * repaints the changed areas, starting from a copy of the unchanged strokes beneath them where one
 * is at hand. Strokes hold bare texture pointers while subjects_ owns the textures. ReleaseUnused
 * is meant to follow Paint, since it takes whatever carries the current frame number as still in
 * use.
 */
#include "platform/desktop/graphics/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <boost/container_hash/hash.hpp>
#include <glm/common.hpp>

#include "platform/desktop/graphics/pictures.h"
#include "platform/desktop/graphics/shapes.h"

namespace tarnwick {
namespace {

constexpr Pixel kBackground{0x2E, 0x1F, 0x0B, 0xFF};
constexpr double kKeepSeconds = 3;
constexpr int kLargestTexture = 8192;
// How far a raster may be stretched while it stands in for another size.
constexpr float kMostReduction = 0.45f;
constexpr float kMostEnlargement = 1.25f;

// The sign of a scale only says whether a picture is mirrored, which FlipOf reads; sizes need it
// without the sign.
Vec2 Magnitude(Vec2 vector) { return {std::abs(vector.x), std::abs(vector.y)}; }

// The two edges are rounded, not the corner and the size, so rectangles that share an edge still
// meet there, with neither a gap nor an overlap.
Area WholePixels(const Rect& rect) {
  const PixelSize min = RoundToPixels(rect.min);
  const PixelSize size = RoundToPixels(rect.max) - min;
  return {{min.x, min.y, size.x, size.y}};
}

bool IsSoftware(SDL_Renderer& renderer) {
  // Zeroed first, so that if SDL cannot answer, the flags stay 0 and the renderer counts as one
  // that does not keep its picture.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return info.flags & SDL_RENDERER_SOFTWARE;
}

// Compares with a style that has this fill and otherwise defaults, so any field that is set to
// something else, such as a border or a shadow, rules a box out.
bool IsPlain(const BoxStyle& style) { return style == BoxStyle{.fill = style.fill}; }

// A plain picture looks the same at the same number of pixels, whatever its size in units.
bool SizeMatters(const Paint& paint) {
  // Boxes, texts and meshes are not sprites, so for them the answer is true. Corner radii and
  // slices are measured in units, so the same number of pixels can need different rasters.
  const auto* sprite = std::get_if<SpritePaint>(&paint);
  return !sprite || sprite->cornerRadius > 0 || sprite->fit == ImageFit::Sliced ||
         sprite->fit == ImageFit::Cover;
}

SDL_BlendMode BlendModeOf(const Paint& paint, bool covers) {
  const auto* sprite = std::get_if<SpritePaint>(&paint);
  // Comes before the test for covering, because an opaque additive sprite must still add to what
  // lies beneath it.
  if (sprite && sprite->material == Material::Additive) return SDL_BLENDMODE_ADD;
  return covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

SDL_RendererFlip FlipOf(Vec2 scale) {
  return static_cast<SDL_RendererFlip>((scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                       (scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
}

// Glows and shadows fade out well inside their rasters.
Area InkOf(const SDL_Surface& bitmap) {
  // The bounds start inside out, so a bitmap with no ink leaves them so, and the clamping at the
  // end turns that into an area without width or height.
  PixelSize min = SizeOf(bitmap);
  PixelSize max{0};
  for (int y = 0; y < bitmap.h; ++y) {
    const std::span<const Pixel> row = RowOf(bitmap, y);
    const auto first = std::ranges::find_if(row, [](Pixel pixel) { return pixel.a != 0; });
    if (first == row.end()) continue;
    const auto last =
        std::find_if(row.rbegin(), row.rend(), [](Pixel pixel) { return pixel.a != 0; });
    // The lower bound is inclusive and the upper one exclusive: in a row of 8 pixels with ink from
    // 2 to 5, they are 2 and 6, which makes a width of 4.
    min = glm::min(min, PixelSize(first - row.begin(), y));
    max = glm::max(max, PixelSize(row.rend() - last, y + 1));
  }
  return {{min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0)}};
}

// Row by row, each column counts the opaque pixels that end there, and every rectangle that could
// grow no further standing on them is weighed.
Covers CoversOf(const SDL_Surface& bitmap) {
  // The extra column at the end keeps a height of 0, so reaching it takes every column still
  // waiting off the stack.
  std::vector<int> heights(static_cast<std::size_t>(bitmap.w) + 1, 0);
  std::vector<int> rising;
  Area widest{};
  Area tallest{};
  // Compares by the chosen side first and by surface only on a tie: for the widest, 6 by 2 beats 6
  // by 1, and 6 by 1 beats 5 by 9.
  const auto weigh = [](const Area& area, const Area& best, int Area::* along) {
    return std::pair(area.*along, area.w * area.h) > std::pair(best.*along, best.w * best.h);
  };
  for (int y = 0; y < bitmap.h; ++y) {
    const std::span<const Pixel> row = RowOf(bitmap, y);
    for (std::size_t x = 0; x < row.size(); ++x) {
      heights[x] = row[x].a == SDL_ALPHA_OPAQUE ? heights[x] + 1 : 0;
    }
    rising.clear();
    for (int x = 0; x <= bitmap.w; ++x) {
      // The stack holds columns of strictly rising height. One at least as high as the column at x
      // cannot reach past it, so it is weighed now, back to the column after the next one on the
      // stack. With heights 2, 3, 1 this weighs 1 by 3, 2 by 2 and 3 by 1, in that order. Among
      // equal heights, the last one taken off spans the full width.
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const Area area{{left, y + 1 - height, x - left, height}};
        // Columns without opaque pixels come off the stack too, and without the test on height an
        // empty area as wide as the bitmap could win.
        if (height > 0 && weigh(area, widest, &Area::w)) widest = area;
        if (height > 0 && weigh(area, tallest, &Area::h)) tallest = area;
      }
      rising.push_back(x);
    }
  }
  return {widest, tallest};
}

}  // namespace

// Boxes and meshes leave the source null and hash by size alone, so those of one size collide and
// are told apart by equality.
std::size_t Painter::SubjectHash::operator()(const Subject& subject) const {
  const void* source = nullptr;
  if (const auto* sprite = std::get_if<SpritePaint>(&subject.paint)) source = sprite->sprite.get();
  if (const auto* text = std::get_if<TextPaint>(&subject.paint)) source = text->text.get();
  return boost::hash_value(std::tuple(source, subject.size.x, subject.size.y));
}

Painter::Painter(SDL_Renderer& renderer, Resources& resources, Fonts& fonts)
    : renderer_(renderer),
      resources_(resources),
      fonts_(fonts),
      keepsPicture_(IsSoftware(renderer)) {}

std::vector<Area> Painter::Paint(const DrawList& list) {
  // Must come before any StrokeFor, which marks the textures it uses with this number.
  ++frame_;
  sharp_ = true;
  list_ = list;
  Area screen{};
  SDL_GetRendererOutputSize(&renderer_, &screen.w, &screen.h);
  // The background is a stroke of its own, without a texture. It keeps the list from being empty,
  // which Shows relies on, and a change in the size of the screen shows up as a difference in it.
  Strokes strokes{{nullptr, screen, screen, kBackground, SDL_BLENDMODE_NONE}};
  for (const DrawCommand& command : list) {
    if (const auto stroke = StrokeFor(command)) strokes.push_back(*stroke);
  }

  std::vector<Area> areas = Differences(shown_, strokes);
  // A renderer that does not keep its picture has to paint everything again as soon as anything
  // differs.
  if (!keepsPicture_ && !areas.empty()) areas = {screen};
  for (Area& area : areas) area = area.Intersection(screen);
  // Draw compares the new strokes with shown_ as well, so shown_ may be replaced only afterwards.
  if (!areas.empty()) Draw(strokes, areas);
  // SDL queues what it is asked to draw, so the queue is carried out before the areas are reported
  // as painted.
  SDL_RenderFlush(&renderer_);
  shown_ = std::move(strokes);
  return areas;
}

// What is painted where the screen changed depends only on the strokes before the first one that
// changed, so while the same area changes again that much comes from the copy taken last time.
void Painter::Draw(const Strokes& strokes, const std::vector<Area>& areas) {
  // The number of strokes at the front that are the same as last time.
  const auto same =
      static_cast<std::size_t>(std::ranges::mismatch(shown_, strokes).in2 - strokes.begin());
  const std::size_t under = underlay_.strokes.size();
  // A copy serves only for the same areas, and only if all the strokes in it are still at the
  // front. With 5 strokes in the copy and 7 unchanged it is used; with 4 unchanged it is dropped.
  // Testing the count first also keeps the comparison from running past the end of the new
  // strokes.
  const bool reuses =
      !underlay_.pictures.empty() && underlay_.areas == areas && under <= same &&
      std::equal(underlay_.strokes.begin(), underlay_.strokes.end(), strokes.begin());
  // Copying costs a frame's worth of reading, so only an area that changed twice running is kept.
  const bool keeps = !reuses && keepsPicture_ && areas == changed_ && same > 1;
  changed_ = areas;
  if (!reuses) underlay_ = {};
  if (keeps) {
    underlay_.areas = areas;
    underlay_.strokes.assign(strokes.begin(), strokes.begin() + static_cast<std::ptrdiff_t>(same));
  }
  // Strokes from first to kept are drawn before the copy is taken and the rest after it. Of 9
  // strokes with 6 unchanged, a frame that keeps a copy draws 0 to 5, copies, then draws 6 to 8.
  // The next frame puts the copy back and draws only 6 to 8. With neither, both bounds are 0 and
  // everything falls to the second pass.
  const std::size_t first = reuses ? under : 0;
  const std::size_t kept = keeps ? same : first;
  // Worked out once for all areas. The entries before first stay empty and are not read.
  std::vector<Area> reaches(strokes.size());
  std::transform(strokes.begin() + static_cast<std::ptrdiff_t>(first), strokes.end(),
                 reaches.begin() + static_cast<std::ptrdiff_t>(first), std::mem_fn(&Stroke::Reach));
  const auto draw = [&](std::size_t from, std::size_t to, const Area& area) {
    for (std::size_t stroke = from; stroke < to; ++stroke) {
      if (reaches[stroke].Overlaps(area)) strokes[stroke].Draw(renderer_, area);
    }
  };
  for (std::size_t index = 0; index < areas.size(); ++index) {
    const Area& area = areas[index];
    if (reuses) PutBack(*underlay_.pictures[index], area);
    draw(first, kept, area);
    // Taken in the order of the areas, so that the same index finds the picture when it is put
    // back.
    if (keeps) underlay_.pictures.push_back(CopyOf(area));
    draw(kept, strokes.size(), area);
  }
  // CopyOf answers null on failure. One gap discards the whole underlay, so PutBack is not handed
  // a missing picture in the next frame.
  if (std::ranges::any_of(underlay_.pictures, std::logical_not{})) underlay_ = {};
}

// In the screen's own format, which the software renderer copies fastest. Where every row starts on
// 16 bytes it copies them past the cache, though, and the pictures blended next read them at once:
// rows of an odd number of pixels keep them in it.
SdlTexture Painter::CopyOf(const Area& area) {
  // Setting the lowest bit makes an even width odd: 640 becomes 641, while 639 stays. The spare
  // column is neither filled here nor shown by PutBack, which both use the width of the area.
  SdlTexture copy(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    area.w | 1, area.h));
  void* pixels = nullptr;
  int pitch = 0;
  const SDL_Rect part{0, 0, area.w, area.h};
  if (!copy || SDL_LockTexture(copy.get(), &part, &pixels, &pitch) != 0) return nullptr;
  const bool isRead =
      SDL_RenderReadPixels(&renderer_, &area, SDL_PIXELFORMAT_RGB888, pixels, pitch) == 0;
  SDL_UnlockTexture(copy.get());
  // The copy has to replace what is on screen, not mix with it.
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_NONE);
  return isRead ? std::move(copy) : nullptr;
}

void Painter::PutBack(SDL_Texture& copy, const Area& area) {
  const SDL_Rect part{0, 0, area.w, area.h};
  // The clip is a state of the renderer, and one left over from another area would cut the picture
  // off.
  SDL_RenderSetClipRect(&renderer_, &area);
  SDL_RenderCopy(&renderer_, &copy, &part, &area);
}

void Painter::ReleaseAll() {
  // Goes before the textures, because the strokes point at them: a later texture at the same
  // address could pass for one already shown.
  Forget();
  changed_.clear();
  subjects_.clear();
}

void Painter::ReleaseUnused(double now) {
  now_ = now;
  for (auto& [subject, textures] : subjects_) {
    for (Texture& texture : textures.made) {
      // While the picture stands still and Paint is not called, frame_ does not move, so the
      // textures on screen are renewed at each call and stay.
      if (texture.lastFrame == frame_) texture.lastUsed = now;
      for (Faded& faded : texture.faded) {
        if (faded.lastFrame == frame_) faded.lastUsed = now;
      }
      std::erase_if(texture.faded,
                    [&](const Faded& faded) { return now - faded.lastUsed > kKeepSeconds; });
      // The raster serves only to make faded copies. FadedCopy makes it again if one is asked for
      // later.
      if (texture.faded.empty()) texture.raster.reset();
    }
    std::erase_if(textures.made,
                  [&](const Texture& texture) { return now - texture.lastUsed > kKeepSeconds; });
  }
  std::erase_if(subjects_, [](const auto& entry) { return entry.second.made.empty(); });
}

std::optional<Stroke> Painter::StrokeFor(const DrawCommand& command) {
  const PixelSize size = RoundToPixels(command.size * Magnitude(command.pixelsPerUnit));
  const Area clip = WholePixels(command.clip);
  // Nothing is drawn for what rounds to less than a pixel, for what is longer than the largest
  // texture on either side, or for what is clipped away.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestTexture ||
      clip.IsEmpty()) {
    return std::nullopt;
  }
  const auto* box = std::get_if<BoxStyle>(&command.paint);
  // One colour in an upright rectangle needs no texture, so the tint goes straight into the fill.
  if (box && IsPlain(*box) && command.rotation == 0) {
    return Stroke{nullptr, WholePixels(Rect::Around(command.centre, size)), clip,
                  ToPixel(box->fill * command.tint)};
  }

  Texture& texture = TextureFor(command, size);
  // Empty when the subject could not be rasterised, as with a missing picture.
  if (!texture.texture) return std::nullopt;
  const Pixel tint = ToPixel(command.tint);
  const SDL_BlendMode blendMode =
      BlendModeOf(command.paint, texture.opaque && tint.a == SDL_ALPHA_OPAQUE);
  SDL_Texture* faded = nullptr;
  // A copy holds opacity only, so it serves when the tint is white apart from its alpha. In the
  // other cases the texture itself is drawn with the tint.
  if (keepsPicture_ && !texture.opaque && blendMode == SDL_BLENDMODE_BLEND &&
      command.rotation == 0 && tint == Pixel{0xFF, 0xFF, 0xFF, tint.a} &&
      tint.a != SDL_ALPHA_OPAQUE) {
    faded = FadedCopy(texture, command, tint.a);
  }
  // A raster can be larger than the size it was made for, by a margin on each side, and the margin
  // stretches along with it. A raster of 102 by 52 made for 100 by 50 is shown at 51 by 26 when 50
  // by 25 is asked for.
  const PixelSize shown = RoundToPixels(Vec2(texture.size * size) / Vec2(texture.madeFor));
  const PixelSize corner = RoundToPixels(command.centre - Vec2(shown) / 2.0f);
  const Area target{{corner.x, corner.y, shown.x, shown.y}};
  const SDL_RendererFlip flip = FlipOf(command.pixelsPerUnit);
  // Blending an opaque pixel copies it, but a stretched or turned one is mixed with its neighbours.
  Covers covers{};
  if (blendMode != SDL_BLENDMODE_ADD && tint.a == SDL_ALPHA_OPAQUE && command.rotation == 0 &&
      shown == texture.size) {
    for (std::size_t index = 0; index < covers.size(); ++index) {
      covers[index] = OnScreen(texture.covers[index], texture, target, flip).Intersection(clip);
    }
  }
  // The tint keeps its alpha even when a faded copy is used, so the flag after the flip tells that
  // the copy already holds it.
  return Stroke{faded ? faded : texture.texture.get(),
                target,
                clip,
                tint,
                blendMode,
                -command.rotation,
                flip,
                faded != nullptr,
                OnScreen(texture.ink, texture, target, flip),
                covers};
}

// A stretched raster smears each pixel into the next.
Area Painter::OnScreen(Area part, const Texture& texture, const Area& target,
                       SDL_RendererFlip flip) {
  // Mirrors the part within the raster: in one 10 pixels wide, a part at 2 that is 3 wide moves to
  // 5.
  if (flip & SDL_FLIP_HORIZONTAL) part.x = texture.size.x - part.x - part.w;
  if (flip & SDL_FLIP_VERTICAL) part.y = texture.size.y - part.y - part.h;
  const Vec2 ratio = Vec2(target.w, target.h) / Vec2(texture.size);
  const int smear = ratio == Vec2(1) ? 0 : 1;
  // Rounds outwards and then adds the smear. From 10 to 30 in a raster shown at half its size
  // becomes 5 to 15, and then 4 to 16. The intersection below keeps this within the target.
  const PixelSize min = PixelSize(glm::floor(Vec2(part.x, part.y) * ratio)) - smear;
  const PixelSize max =
      PixelSize(glm::ceil(Vec2(part.x + part.w, part.y + part.h) * ratio)) + smear;
  const Area local{{min.x, min.y, max.x - min.x, max.y - min.y}};
  const Area whole{{0, 0, target.w, target.h}};
  const Area inked = local.Intersection(whole);
  return {{target.x + inked.x, target.y + inked.y, inked.w, inked.h}};
}

// Prefers a raster of exactly this size, then one to stretch, and makes a new one last. The
// reference holds only until another texture is made for the same subject, since the vector may
// then move its elements.
Painter::Texture& Painter::TextureFor(const DrawCommand& command, PixelSize size) {
  Textures& textures =
      subjects_[{command.paint, SizeMatters(command.paint) ? command.size : Vec2(0)}];
  const auto exact = std::ranges::find(textures.made, size, &Texture::madeFor);
  Texture* texture = exact != textures.made.end() ? &*exact : StandIn(textures, size);
  if (!texture) texture = &textures.made.emplace_back(MakeTexture(command, size));
  texture->lastFrame = frame_;
  // The time of the last ReleaseUnused. It counts when Paint runs more than once before the next
  // call, which renews only the textures of the latest frame.
  texture->lastUsed = now_;
  return *texture;
}

// Several pictures may share a raster at different opacities in one frame, and a copy may change
// only once the frame that shows it has been drawn.
SDL_Texture* Painter::FadedCopy(Texture& texture, const DrawCommand& command, std::uint8_t alpha) {
  constexpr std::size_t kMostCopies = 4;
  // Looks for a copy with this opacity, then for one not yet used in this frame, which may be
  // overwritten, and then adds one if there are fewer than four. Failing that, the null answer
  // makes StrokeFor draw the texture itself.
  auto copy = std::ranges::find(texture.faded, alpha, &Faded::alpha);
  if (copy == texture.faded.end()) {
    copy = std::ranges::find_if(texture.faded,
                                [this](const Faded& faded) { return faded.lastFrame != frame_; });
  }
  if (copy == texture.faded.end() && texture.faded.size() == kMostCopies) return nullptr;
  if (copy == texture.faded.end()) copy = texture.faded.insert(copy, Faded{});
  copy->lastFrame = frame_;
  copy->lastUsed = now_;
  // The texture is tested too, because a new entry starts with an alpha of 0 and would otherwise
  // match a request for 0.
  if (copy->texture && copy->alpha == alpha) return copy->texture.get();

  // Uses the size that the texture was made for, even if it is being stretched, so that the copy
  // has the same size and ink.
  if (!texture.raster) texture.raster = Rasterise(command, texture.madeFor).bitmap;
  if (!texture.raster) return nullptr;
  const SDL_Surface& raster = *texture.raster;
  // Outside its ink a raster is clear at any opacity, so a copy made once changes only there.
  Area changes = texture.ink;
  if (!copy->texture) {
    copy->texture.reset(SDL_CreateTexture(&renderer_, raster.format->format,
                                          SDL_TEXTUREACCESS_STREAMING, raster.w, raster.h));
    SDL_SetTextureScaleMode(copy->texture.get(), SDL_ScaleModeLinear);
    // The contents of a new texture are undefined, so this once the clear part has to be written
    // as well.
    changes = {{0, 0, raster.w, raster.h}};
  }
  if (!changes.IsEmpty()) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(copy->texture.get(), &changes, &pixels, &pitch) != 0) return nullptr;
    // Every product of the two opacities, worked out ahead of the pixels. At an alpha of 128, a
    // pixel of 255 becomes 128 and one of 100 becomes 50.
    std::array<std::uint8_t, SDL_ALPHA_OPAQUE + 1> fade{};
    for (std::size_t opacity = 0; opacity < fade.size(); ++opacity) {
      fade[opacity] = static_cast<std::uint8_t>(opacity * alpha / SDL_ALPHA_OPAQUE);
    }
    for (int y = 0; y < changes.h; ++y) {
      const std::span<const Pixel> from =
          RowOf(raster, changes.y + y)
              .subspan(static_cast<std::size_t>(changes.x), static_cast<std::size_t>(changes.w));
      // The locked pixels begin at the corner of the changed area, so only the source is offset by
      // it. The pitch counts bytes, hence the step before the cast.
      Pixel* to = reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
      std::ranges::transform(from, to, [&fade](Pixel pixel) {
        pixel.a = fade[pixel.a];
        return pixel;
      });
    }
    SDL_UnlockTexture(copy->texture.get());
  }
  copy->alpha = alpha;
  return copy->texture.get();
}

// Finds a raster to stretch while a size is changing. A null answer makes TextureFor rasterise at
// the exact size.
Painter::Texture* Painter::StandIn(Textures& textures, PixelSize size) {
  std::erase_if(textures.stretched, [&](const auto& entry) { return entry.second + 1 < frame_; });
  // The same size in two frames running means that the change is over. A picture going from 100 to
  // 104 to 108 is stretched each time, and a second frame at 108 gets a raster of its own.
  const bool hasSettled = std::ranges::find(textures.stretched, std::pair(size, frame_ - 1)) !=
                          textures.stretched.end();
  if (hasSettled) return nullptr;

  const auto stretch = [size](const Texture& texture) {
    const Vec2 ratio = Vec2(size) / Vec2(texture.madeFor);
    return std::max(ratio.x, ratio.y);
  };
  const auto nearest = std::ranges::min_element(
      textures.made, {}, [&](const Texture& texture) { return std::abs(stretch(texture) - 1); });
  // The larger of the two ratios decides: a raster made for 100 by 100 stands in for squares from
  // 45 to 125.
  if (nearest == textures.made.end() || stretch(*nearest) < kMostReduction ||
      stretch(*nearest) > kMostEnlargement) {
    return nullptr;
  }
  textures.stretched.emplace_back(size, frame_);
  // Makes Shows answer false for this very list, which gives the caller cause to paint it again
  // and so settle the size.
  sharp_ = false;
  return &*nearest;
}

Painter::Texture Painter::MakeTexture(const DrawCommand& command, PixelSize size) {
  const Raster raster = Rasterise(command, size);
  // TextureFor stores this empty entry like any other, so a picture that cannot be read is not
  // tried again in each frame that asks for it.
  if (!raster.bitmap) return {.madeFor = size};
  const SDL_Surface& bitmap = *raster.bitmap;
  // The software renderer copies an opaque texture fastest in the screen's own format, and it would
  // run-length encode a static one, which then has to be decoded whenever it is turned.
  const Uint32 format = raster.opaque ? SDL_PIXELFORMAT_RGB888 : bitmap.format->format;
  SdlTexture texture(
      SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_STREAMING, bitmap.w, bitmap.h));
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels, bitmap.pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const Area whole{{0, 0, bitmap.w, bitmap.h}};
  // An opaque raster is all ink and all cover, so its pixels need no scan.
  return {size,
          SizeOf(bitmap),
          std::move(texture),
          raster.opaque,
          raster.opaque ? whole : InkOf(bitmap),
          raster.opaque ? Covers{whole, whole} : CoversOf(bitmap)};
}

Raster Painter::Rasterise(const DrawCommand& command, PixelSize size) {
  const Vec2 scale = Magnitude(command.pixelsPerUnit);
  if (const auto* sprite = std::get_if<SpritePaint>(&command.paint)) {
    return RasteriseSprite(resources_, *sprite, size, scale.y);
  }
  if (const auto* box = std::get_if<BoxStyle>(&command.paint)) {
    return RasteriseBox(*box, size, scale.y);
  }
  if (const auto* text = std::get_if<TextPaint>(&command.paint)) {
    return fonts_.Rasterise(*text, size, scale.y);
  }
  // Whatever is none of the three kinds above has to be a mesh: std::get throws for any other.
  // Only a mesh is given both scales, while the others measure by the vertical one.
  return RasteriseMesh(*std::get<MeshPaint>(command.paint), size, scale);
}

}  // namespace tarnwick
