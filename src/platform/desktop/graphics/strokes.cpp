#include "platform/desktop/graphics/strokes.h"

#include <algorithm>
#include <cstdint>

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

// What is left of the areas outside a hole: for each, the bands above and below it and the parts
// beside it.
std::vector<Area> Without(const std::vector<Area>& areas, const Area& hole) {
  std::vector<Area> left;
  const auto keep = [&left](int x, int y, int w, int h) {
    if (w > 0 && h > 0) left.push_back({{x, y, w, h}});
  };
  for (const Area& area : areas) {
    const Area cut = area.Intersection(hole);
    if (cut.IsEmpty()) {
      left.push_back(area);
      continue;
    }
    const int right = area.x + area.w;
    const int bottom = area.y + area.h;
    keep(area.x, area.y, area.w, cut.y - area.y);
    keep(area.x, cut.y + cut.h, area.w, bottom - cut.y - cut.h);
    keep(area.x, cut.y, cut.x - area.x, cut.h);
    keep(cut.x + cut.w, cut.y, right - cut.x - cut.w, cut.h);
  }
  return left;
}

// Pieces that lie side by side or one above the other and together make a rectangle become it, for
// each is painted by strokes of its own.
void Join(std::vector<Area>& pieces) {
  const auto joins = [](const Area& one, const Area& other) {
    return (one.x == other.x && one.w == other.w &&
            (one.y + one.h == other.y || other.y + other.h == one.y)) ||
           (one.y == other.y && one.h == other.h &&
            (one.x + one.w == other.x || other.x + other.w == one.x));
  };
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t one = 0; one < pieces.size(); ++one) {
      for (std::size_t other = one + 1; other < pieces.size(); ++other) {
        if (!joins(pieces[one], pieces[other])) continue;
        pieces[one] = pieces[one].Union(pieces[other]);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(other--));
        joined = true;
      }
    }
  }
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

// Blending a clear pixel takes time too.
void Stroke::Draw(SDL_Renderer& renderer, const Area& within) const {
  const Area visible = Reach().Intersection(within);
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
  constexpr std::size_t kNone = SIZE_MAX;
  // For each stroke after, the same one before.
  std::vector<std::size_t> partners(after.size(), kNone);
  // Where each of the others reaches, by its place in its frame.
  std::vector<std::pair<std::size_t, Area>> changedBefore;
  std::vector<std::pair<std::size_t, Area>> changedAfter;
  std::vector<Area> areas;
  const auto change = [&areas](auto& changed, std::size_t index, const Stroke& stroke) {
    changed.emplace_back(index, stroke.Reach());
    Include(areas, changed.back().second);
  };
  std::size_t unmatched = 0;
  const auto passOver = [&](std::size_t end) {
    for (; unmatched < end; ++unmatched) change(changedBefore, unmatched, before[unmatched]);
  };
  for (std::size_t index = 0; index < after.size(); ++index) {
    const auto match = std::find(before.begin() + static_cast<std::ptrdiff_t>(unmatched),
                                 before.end(), after[index]);
    if (match == before.end()) {
      change(changedAfter, index, after[index]);
      continue;
    }
    passOver(static_cast<std::size_t>(match - before.begin()));
    partners[index] = unmatched++;
  }
  passOver(before.size());

  // Where a stroke that both have hides everything beneath, the picture is the same unless a stroke
  // above it changed there.
  const auto changesOver = [](const auto& changed, std::size_t index, const Area& area) {
    return std::ranges::any_of(changed, [&](const auto& other) {
      return other.first > index && other.second.Overlaps(area);
    });
  };
  // The software renderer turns a picture afresh for each piece that it is drawn in.
  const auto turnsAgain = [&after](const std::vector<Area>& pieces) {
    return std::ranges::any_of(after, [&pieces](const Stroke& stroke) {
      if (stroke.rotation == 0) return false;
      const Area reach = stroke.Reach();
      return std::ranges::count_if(
                 pieces, [&reach](const Area& piece) { return piece.Overlaps(reach); }) > 1;
    });
  };
  std::vector<Area> shown;
  for (const Area& area : areas) {
    std::vector<Area> pieces{area};
    for (std::size_t index = 0; index < after.size(); ++index) {
      if (partners[index] == kNone) continue;
      for (const Area& cover : after[index].covers) {
        const Area hidden = cover.Intersection(area);
        if (!hidden.IsEmpty() && !changesOver(changedAfter, index, hidden) &&
            !changesOver(changedBefore, partners[index], hidden)) {
          pieces = Without(pieces, hidden);
        }
      }
    }
    Join(pieces);
    if (pieces.size() > 1 && turnsAgain(pieces)) pieces = {area};
    shown.insert(shown.end(), pieces.begin(), pieces.end());
  }
  return shown;
}

}  // namespace tarnwick
