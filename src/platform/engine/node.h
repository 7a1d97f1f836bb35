// A rectangle in the tree of things on screen. It owns its children and its components.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"
#include "platform/engine/handle.h"

namespace tarnwick {

class Node final : public Object {
 public:
  explicit Node(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The tree. Later children are drawn over earlier ones.

  Node* Parent() const { return parent_; }
  // A snapshot without the destroyed ones, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  bool IsInside(const Node& ancestor) const;
  // The first descendant of that name.
  Node* Find(std::string_view name) const;

  Node& AddChild(std::string name);
  // Takes a View, or any other subtree that was built apart.
  Node& Add(std::unique_ptr<Node> child);
  // Keeps the local placement.
  void SetParent(Node& parent);
  // Keeps the position, scale and rotation on screen.
  void SetParentInPlace(Node& parent);
  void SetSiblingIndex(std::size_t index);
  void BringToFront();
  // Lifts the node out of its scene and above every later one.
  void KeepAcrossScenes();

  // Marks the node and all below it. They are deleted at the end of the frame.
  void Destroy();
  void DestroyChildren();

  bool IsActive() const { return active_; }
  bool IsActiveInTree() const;
  void SetActive(bool active);

  // Components.

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // A destroyed node still finds its components, until it is deleted with them.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (component->IsDestroyed() && !IsDestroyed()) continue;
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Every T on this node and below it, in drawing order.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // The nearest T on this node or above it.
  template <class T>
  T* GetAbove() const {
    if (T* found = Get<T>()) return found;
    return parent_ ? parent_->GetAbove<T>() : nullptr;
  }

  // Placement. The anchors are a point, or a region to stretch over, as fractions of the parent;
  // the pivot is the point of this node that is placed, and about which it scales and turns.

  void SetAnchors(Vec2 min, Vec2 max);
  bool FillsParent() const { return anchorMin_ == Vec2(0) && anchorMax_ == Vec2(1); }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  // Stretches over the parent.
  void Fill(Insets margin = {});
  void Stretch(Axis axis, float margin = 0);

  // From the anchor to the pivot.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset) { offset_ = offset; }
  // From the parent's centre to the pivot.
  Vec2 Position() const { return AnchorPoint() + offset_; }
  void SetPosition(Vec2 position) { offset_ = position - AnchorPoint(); }

  Vec2 Size() const { return AnchorSpan() + sizeBeyondAnchors_; }
  // An axis that was never given a size follows the node's text, picture or stack.
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  bool HasOwnWidth() const { return hasOwnWidth_ || anchorMin_.x != anchorMax_.x; }
  bool HasOwnHeight() const { return hasOwnHeight_ || anchorMin_.y != anchorMax_.y; }
  void FitContent(Vec2 size);

  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = Vec2(scale); }
  // Degrees, counter-clockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }

  // Coordinates. A node's own are measured from the centre of its rectangle, the canvas's from the
  // centre of the screen.

  Rect LocalRect() const { return Rect::Around({0, 0}, Size()); }
  Transform ToParent() const;
  Transform ToCanvas() const;
  Vec2 FromCanvas(Vec2 point) const { return ToCanvas().Unapply(point); }
  Rect FrameInParent() const { return ToParent().Bounds(LocalRect()); }
  Rect FrameOnCanvas() const { return ToCanvas().Bounds(LocalRect()); }
  // Sizes texts and stacks now, for code that cannot wait for the end of the frame.
  void UpdateLayout();

  // What applies to the node together with everything below it.

  // A node is an opacity group once it has been given an opacity.
  bool IsOpacityGroup() const { return opacity_.has_value(); }
  float Opacity() const { return opacity_.value_or(1); }
  void SetOpacity(float opacity) { opacity_ = std::clamp(opacity, 0.0f, 1.0f); }
  bool Clips() const { return clips_; }
  void SetClips(bool clips) { clips_ = clips; }
  // When off, its controls still cover what lies beneath but do not react.
  bool IsInteractive() const { return interactive_ && (!parent_ || parent_->IsInteractive()); }
  void SetInteractive(bool interactive) { interactive_ = interactive; }

  void Draw(const DrawContext& parent);

 private:
  friend class Component;
  friend class Engine;
  friend class InputRouter;
  friend class Lifecycle;

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      auto* match = dynamic_cast<T*>(component.get());
      if (match && !component->IsDestroyed()) found.push_back(match);
    }
    for (const auto& child : children_) child->Collect(found);
  }

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void Adopt(std::unique_ptr<Node> child);
  void JoinEngine(Engine* engine);
  void RefreshComponents();
  void Mark();
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;

  std::string name_;
  Engine* engine_ = nullptr;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 offset_{0};
  Vec2 sizeBeyondAnchors_{0};
  Vec2 scale_{1};
  float rotation_ = 0;
  std::optional<float> opacity_;
  bool hasOwnWidth_ = false;
  bool hasOwnHeight_ = false;
  bool active_ = true;
  bool clips_ = false;
  bool interactive_ = true;
};

}  // namespace tarnwick
