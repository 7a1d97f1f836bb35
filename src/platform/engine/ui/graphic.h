// The components that draw in their node's rectangle: pictures, boxes and meshes. Text is in
// label.h.
#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/draw_list.h"

namespace tarnwick {

// Shown while it is enabled.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  Color color_ = kWhite;
};

// An axis without a size of its own follows the picture, in proportion to the other.
class Image final : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, ImageFit fit = ImageFit::Contain)
      : sprite_(std::move(sprite)), fit_(fit) {}

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  void SetSprite(std::string_view path) { sprite_ = LoadSprite(path); }
  ImageFit Fit() const { return fit_; }
  void SetFit(ImageFit fit) { fit_ = fit; }
  void SetCornerRadius(float radius) { cornerRadius_ = radius; }
  void SetMaterial(Material material) { material_ = material; }

 private:
  void OnLayout() override;
  void OnDraw(const DrawContext& context) override;

  Sprite sprite_;
  ImageFit fit_;
  float cornerRadius_ = 0;
  Material material_ = Material::Normal;
};

// A rectangle with optional round corners, gradient, border and shadow.
class Box final : public Graphic {
 public:
  explicit Box(const BoxStyle& style) : style_(style) {}

  const BoxStyle& Style() const { return style_; }
  void SetStyle(const BoxStyle& style) { style_ = style; }

 private:
  void OnDraw(const DrawContext& context) override;

  BoxStyle style_;
};

// Draws coloured triangles, within its rectangle.
class MeshGraphic : public Graphic {
 public:
  // The mesh is also rebuilt when the node changes size.
  void Redraw() { mesh_.reset(); }
  const Mesh& GetMesh();

 protected:
  virtual void PopulateMesh(Mesh& mesh) const = 0;

 private:
  void OnDraw(const DrawContext& context) override;

  MeshPaint mesh_;
  Vec2 meshSize_{0};
};

}  // namespace tarnwick
