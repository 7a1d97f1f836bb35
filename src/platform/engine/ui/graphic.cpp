/*
 * Fits pictures to their sprite and adds pictures, boxes and meshes to the draw list. A mesh is
 * built when first asked for and kept until Redraw or a new node size calls for another.
 */
#include "platform/engine/ui/graphic.h"

#include <algorithm>

#include "platform/engine/node.h"

namespace tarnwick {

void Image::OnLayout() {
  if (!sprite_) return;
  Node& node = GetNode();
  const Vec2 stretch = node.Size() / sprite_->size;
  // The width decides if the node has both. A 200 by 100 sprite on a node 50 wide gives 0.25, so
  // the content is 50 by 25.
  const float factor = node.HasOwnWidth() ? stretch.x : node.HasOwnHeight() ? stretch.y : 1;
  node.FitContent(sprite_->size * factor);
}

void Image::OnDraw(const DrawContext& context) {
  if (!sprite_) return;
  Vec2 size = GetNode().Size();
  if (fit_ == ImageFit::Contain) {
    size = sprite_->size * std::min(size.x / sprite_->size.x, size.y / sprite_->size.y);
  }
  context.Add(SpritePaint{sprite_, fit_, cornerRadius_, material_}, Rect::Around({0, 0}, size),
              GetColor());
}

void Box::OnDraw(const DrawContext& context) {
  context.Add(style_, GetNode().LocalRect(), GetColor());
}

const Mesh& MeshGraphic::GetMesh() {
  if (!mesh_ || meshSize_ != GetNode().Size()) {
    auto mesh = std::make_shared<Mesh>();
    PopulateMesh(*mesh);
    mesh_ = std::move(mesh);
    meshSize_ = GetNode().Size();
  }
  return *mesh_;
}

void MeshGraphic::OnDraw(const DrawContext& context) {
  // GetMesh comes first because it fills mesh_.
  if (!GetMesh().vertices.empty()) context.Add(mesh_, GetNode().LocalRect(), GetColor());
}

}  // namespace tarnwick
