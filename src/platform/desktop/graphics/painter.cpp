#include "platform/desktop/graphics/painter.h"

#include <algorithm>
#include <cmath>

#include <boost/container_hash/hash.hpp>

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

Vec2 Magnitude(Vec2 vector) { return {std::abs(vector.x), std::abs(vector.y)}; }

SDL_Rect WholePixels(const Rect& rect) {
  const PixelSize min = RoundToPixels(rect.min);
  const PixelSize size = RoundToPixels(rect.max) - min;
  return {min.x, min.y, size.x, size.y};
}

bool IsPlain(const BoxStyle& style) { return style == BoxStyle{.fill = style.fill}; }

// A plain picture looks the same at the same number of pixels, whatever its size in units.
bool SizeMatters(const Paint& paint) {
  const auto* sprite = std::get_if<SpritePaint>(&paint);
  return !sprite || sprite->cornerRadius > 0 || sprite->fit == ImageFit::Sliced ||
         sprite->fit == ImageFit::Cover;
}

SDL_BlendMode BlendModeOf(const Paint& paint, bool covers) {
  const auto* sprite = std::get_if<SpritePaint>(&paint);
  if (sprite && sprite->material == Material::Additive) return SDL_BLENDMODE_ADD;
  return covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

SDL_RendererFlip FlipOf(Vec2 scale) {
  return static_cast<SDL_RendererFlip>((scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                       (scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
}

}  // namespace

std::size_t Painter::SubjectHash::operator()(const Subject& subject) const {
  const void* source = nullptr;
  if (const auto* sprite = std::get_if<SpritePaint>(&subject.paint)) source = sprite->sprite.get();
  if (const auto* text = std::get_if<TextPaint>(&subject.paint)) source = text->text.get();
  return boost::hash_value(std::tuple(source, subject.size.x, subject.size.y));
}

bool Painter::Paint(const DrawList& list) {
  ++frame_;
  sharp_ = true;
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(&renderer_);
  for (const DrawCommand& command : list) Draw(command);
  return sharp_;
}

void Painter::ReleaseUnused(double now) {
  now_ = now;
  for (auto& [subject, textures] : subjects_) {
    for (Texture& texture : textures.made) {
      if (texture.lastFrame == frame_) texture.lastUsed = now;
    }
    std::erase_if(textures.made,
                  [&](const Texture& texture) { return now - texture.lastUsed > kKeepSeconds; });
  }
  std::erase_if(subjects_, [](const auto& entry) { return entry.second.made.empty(); });
}

void Painter::Draw(const DrawCommand& command) {
  const PixelSize size = RoundToPixels(command.size * Magnitude(command.pixelsPerUnit));
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestTexture) return;
  const SDL_Rect clip = WholePixels(command.clip);
  if (SDL_RectEmpty(&clip)) return;
  SDL_RenderSetClipRect(&renderer_, &clip);

  const auto* box = std::get_if<BoxStyle>(&command.paint);
  if (box && IsPlain(*box) && command.rotation == 0) return FillPlain(command, box->fill, size);

  const Texture& texture = TextureFor(command, size);
  if (!texture.texture) return;
  const Pixel tint = ToPixel(command.tint);
  SDL_SetTextureColorMod(texture.texture.get(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture.texture.get(), tint.a);
  const bool covers = texture.opaque && tint.a == SDL_ALPHA_OPAQUE;
  SDL_SetTextureBlendMode(texture.texture.get(), BlendModeOf(command.paint, covers));

  const PixelSize shown = RoundToPixels(Vec2(texture.size * size) / Vec2(texture.madeFor));
  const PixelSize corner = RoundToPixels(command.centre - Vec2(shown) / 2.0f);
  const SDL_Rect target{corner.x, corner.y, shown.x, shown.y};
  SDL_RenderCopyEx(&renderer_, texture.texture.get(), nullptr, &target, -command.rotation, nullptr,
                   FlipOf(command.pixelsPerUnit));
}

void Painter::FillPlain(const DrawCommand& command, Color fill, PixelSize size) {
  const Pixel color = ToPixel(fill * command.tint);
  const SDL_Rect target = WholePixels(Rect::Around(command.centre, size));
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(&renderer_, &target);
}

Painter::Texture& Painter::TextureFor(const DrawCommand& command, PixelSize size) {
  Textures& textures =
      subjects_[{command.paint, SizeMatters(command.paint) ? command.size : Vec2(0)}];
  const auto exact = std::ranges::find(textures.made, size, &Texture::madeFor);
  Texture* texture = exact != textures.made.end() ? &*exact : StandIn(textures, size);
  if (!texture) texture = &textures.made.emplace_back(MakeTexture(command, size));
  texture->lastFrame = frame_;
  texture->lastUsed = now_;
  return *texture;
}

Painter::Texture* Painter::StandIn(Textures& textures, PixelSize size) {
  std::erase_if(textures.stretched, [&](const auto& entry) { return entry.second + 1 < frame_; });
  const bool hasSettled = std::ranges::find(textures.stretched, std::pair(size, frame_ - 1)) !=
                          textures.stretched.end();
  if (hasSettled) return nullptr;

  const auto stretch = [size](const Texture& texture) {
    const Vec2 ratio = Vec2(size) / Vec2(texture.madeFor);
    return std::max(ratio.x, ratio.y);
  };
  const auto nearest = std::ranges::min_element(
      textures.made, {}, [&](const Texture& texture) { return std::abs(stretch(texture) - 1); });
  if (nearest == textures.made.end() || stretch(*nearest) < kMostReduction ||
      stretch(*nearest) > kMostEnlargement) {
    return nullptr;
  }
  textures.stretched.emplace_back(size, frame_);
  sharp_ = false;
  return &*nearest;
}

Painter::Texture Painter::MakeTexture(const DrawCommand& command, PixelSize size) {
  const Raster raster = Rasterise(command, size);
  if (!raster.bitmap) return {.madeFor = size};
  const SDL_Surface& bitmap = *raster.bitmap;
  // The software renderer copies an opaque texture fastest in the screen's own format, and it would
  // run-length encode a static one, which then has to be decoded whenever it is turned.
  const Uint32 format = raster.opaque ? SDL_PIXELFORMAT_RGB888 : bitmap.format->format;
  SdlTexture texture(
      SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_STREAMING, bitmap.w, bitmap.h));
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels, bitmap.pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {size, SizeOf(bitmap), std::move(texture), raster.opaque};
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
  return RasteriseMesh(*std::get<MeshPaint>(command.paint), size, scale);
}

}  // namespace tarnwick
