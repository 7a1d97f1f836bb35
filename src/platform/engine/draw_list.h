// One frame's picture as a flat list. A host draws it only when it differs from the last.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/host.h"
#include "platform/engine/resources.h"

namespace tarnwick {

enum class ImageFit {
  Contain,  // whole and in proportion
  Cover,    // in proportion, cropped about its centre
  Stretch,
  Sliced,  // the borders keep their size
};

// How a picture mixes with what lies beneath. An additive one only ever brightens it.
enum class Material { Normal, Additive };

struct SpritePaint {
  Sprite sprite;
  ImageFit fit = ImageFit::Stretch;
  float cornerRadius = 0;
  Material material = Material::Normal;

  bool operator==(const SpritePaint&) const = default;
};

// A corner radius that makes a pill or a circle of any box.
inline constexpr float kRound = 10'000;

struct BoxStyle {
  Color fill = kClear;
  // Makes the fill a gradient from top to bottom.
  std::optional<Color> fillBottom;
  float radius = 0;
  Color border = kClear;
  float borderWidth = 0;
  // Lies outside the box only, so that a translucent fill stays clean.
  Color shadow = kClear;
  float shadowBlur = 0;
  float shadowDrop = 0;

  bool operator==(const BoxStyle&) const = default;
};

// One line, its capitals centred vertically.
struct TextPaint {
  std::shared_ptr<const std::string> text;
  Font font = Font::Body;
  float size = 0;

  bool operator==(const TextPaint&) const = default;
};

struct Mesh {
  struct Vertex {
    Vec2 position;
    Color color;
  };

  void AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);

  // Three for each triangle, in the node's coordinates.
  std::vector<Vertex> vertices;
};

using MeshPaint = std::shared_ptr<const Mesh>;
using Paint = std::variant<SpritePaint, BoxStyle, TextPaint, MeshPaint>;

struct DrawCommand {
  Paint paint;
  // In the paint's own units.
  Vec2 size;
  // In pixels from the top left. A negative scale mirrors; the rotation is counter-clockwise.
  Vec2 centre;
  Vec2 pixelsPerUnit;
  float rotation;
  Color tint;
  Rect clip;

  bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

// Where a node draws: its coordinates, and the tint and clipping that it inherits.
class DrawContext {
 public:
  DrawContext(DrawList& list, Vec2 screenSize, float pixelsPerUnit);

  DrawContext Inside(const Transform& child, float opacity) const;
  void Tint(Color tint) { tint_ = tint_ * tint; }
  void Scale(float factor) { toPixels_.scale *= factor; }
  void ClipTo(const Rect& rect) { clip_ = clip_.Intersection(PixelBounds(rect)); }

  void Add(Paint paint, const Rect& rect, Color tint) const;

 private:
  Rect PixelBounds(const Rect& rect) const;

  DrawList* list_;
  Vec2 screenCentre_;
  Transform toPixels_;
  Color tint_;
  Rect clip_;
};

}  // namespace tarnwick
