#include "platform/desktop/graphics/strokes.h"

#include <algorithm>

#include <glm/common.hpp>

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
  const Area& painted = ink.IsEmpty() ? target : ink;
  if (rotation == 0) return painted.Intersection(clip);
  // Pixels run downwards, so a turn that is counter-clockwise with y up is clockwise here.
  const Vec2 centre = Vec2(target.x, target.y) + Vec2(target.w, target.h) / 2.0f;
  const Rect turned = Transform{.origin = centre, .rotation = rotation}.Bounds(
      {Vec2(painted.x, painted.y) - centre,
       Vec2(painted.x + painted.w, painted.y + painted.h) - centre});
  const PixelSize min = PixelSize(glm::floor(turned.min)) - kTurningMargin;
  const PixelSize max = PixelSize(glm::ceil(turned.max)) + kTurningMargin;
  return clip.Intersection({{min.x, min.y, max.x - min.x, max.y - min.y}});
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
  SDL_SetTextureAlphaMod(texture, isFaded ? SDL_ALPHA_OPAQUE : color.a);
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
