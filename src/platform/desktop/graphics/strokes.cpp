#include "platform/desktop/graphics/strokes.h"

#include <algorithm>

namespace tarnwick {
namespace {

// The software renderer's picture of a turned texture is a little larger than the geometry says.
constexpr int kTurningMargin = 3;

void Include(std::vector<Area>& areas, Area area) {
  if (area.IsEmpty()) return;
  const auto overlaps = [&area](const Area& other) { return other.Overlaps(area); };
  for (auto other = std::ranges::find_if(areas, overlaps); other != areas.end();
       other = std::ranges::find_if(areas, overlaps)) {
    area = area.Union(*other);
    areas.erase(other);
  }
  areas.push_back(area);
}

}  // namespace

Area Area::Intersection(const Area& other) const {
  Area common{};
  return SDL_IntersectRect(this, &other, &common) ? common : Area{};
}

Area Area::Union(const Area& other) const {
  Area both{};
  SDL_UnionRect(this, &other, &both);
  return both;
}

Area Stroke::Reach() const {
  if (rotation == 0) return target.Intersection(clip);
  const Vec2 size(target.w, target.h);
  const Vec2 turned = Transform{.rotation = rotation}.Bounds(Rect::Around({0, 0}, size)).Size();
  const PixelSize margin = RoundToPixels((turned - size) / 2.0f) + kTurningMargin;
  return clip.Intersection({{target.x - margin.x, target.y - margin.y, target.w + 2 * margin.x,
                             target.h + 2 * margin.y}});
}

void Stroke::Draw(SDL_Renderer& renderer, const Area& within) const {
  if (!Reach().Overlaps(within)) return;
  const Area visible = clip.Intersection(within);
  SDL_RenderSetClipRect(&renderer, &visible);
  if (!texture) {
    SDL_SetRenderDrawBlendMode(&renderer, blendMode);
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(&renderer, &target);
    return;
  }
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_SetTextureBlendMode(texture, blendMode);
  SDL_RenderCopyEx(&renderer, texture, nullptr, &target, rotation, nullptr, flip);
}

// Strokes that both have, in the same order, can only differ where one of the others reaches.
std::vector<Area> Differences(const Strokes& before, const Strokes& after) {
  std::vector<Area> areas;
  const auto include = [&areas](const Stroke& stroke) { Include(areas, stroke.Reach()); };
  auto unmatched = before.begin();
  for (const Stroke& stroke : after) {
    const auto match = std::find(unmatched, before.end(), stroke);
    if (match == before.end()) {
      include(stroke);
    } else {
      std::for_each(unmatched, match, include);
      unmatched = match + 1;
    }
  }
  std::for_each(unmatched, before.end(), include);
  return areas;
}

}  // namespace tarnwick
