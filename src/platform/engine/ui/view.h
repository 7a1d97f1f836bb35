// Describes a piece of screen as one nested expression, to be handed to Node::Add:
//
//   node.Add(Column(Picture("Icons/Lock").Height(96),
//                   Text("Locked", style).As(title_),
//                   Panel(pill).Size(300, 96).OnTap(On(&Card::Tapped)))
//                .Gap(16)
//                .Pin(Anchor::kTop, 0, -40));
//
// Its components are created when it is added, with every handle already filled in.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/stack.h"

namespace tarnwick {

class [[nodiscard]] View {
 public:
  explicit View(std::string name = {}) : node_(std::make_unique<Node>(std::move(name))) {}

  operator std::unique_ptr<Node>() && { return std::move(node_); }
  Node& GetNode() const { return *node_; }

  View Named(std::string name) &&;

  // From the parent's centre, or from the anchor that Pin chose.
  View At(float x, float y) &&;
  // Puts this point of the view on the same point of its parent, then moves it by (x, y).
  View Pin(Vec2 anchor, float x = 0, float y = 0) &&;
  View Pivot(Vec2 pivot) &&;
  View Fill(Insets margin = {}) &&;
  // As wide as the parent, less a margin on each side. It comes after Pin.
  View FillWidth(float margin = 0) &&;
  View FillHeight(float margin = 0) &&;
  View Size(float width, float height) &&;
  View Size(float side) && { return std::move(*this).Size(side, side); }
  View Width(float width) &&;
  View Height(float height) &&;
  View Scale(float scale) &&;
  View Rotation(float degrees) &&;

  View Opacity(float opacity) &&;
  View Visible(bool visible) &&;
  View Hidden() && { return std::move(*this).Visible(false); }
  View Clipped() &&;

  // Of a picture, panel or text.
  View Tint(Color color) &&;
  // Of a picture.
  View Rounded(float radius) &&;
  // Of a text.
  View MaxWidth(float width) &&;
  // Of a row or column.
  View Gap(float gap) &&;
  View Padding(Insets padding) &&;
  View Aligned(Align align) &&;
  View Justified(Align justify) &&;

  // A box behind the children.
  View Backed(const BoxStyle& style) &&;
  // Makes the view a button.
  View OnTap(Action action) &&;
  View Blocking() &&;

  template <class T, class... Args>
  View With(Args&&... args) && {
    node_->AddComponent<T>(std::forward<Args>(args)...);
    return std::move(*this);
  }

  // Each child is a view or a vector of views.
  template <class... Children>
  View Holding(Children... children) && {
    (Hold(std::move(children)), ...);
    return std::move(*this);
  }

  // Points `handle` at the view's node, or at the first T in the view.
  template <class T>
  View As(Handle<T>& handle) && {
    if constexpr (std::same_as<T, Node>) {
      handle = *node_;
    } else {
      handle = First<T>();
    }
    return std::move(*this);
  }

  template <class T>
  T& First() const {
    const auto found = node_->GetAll<T>();
    if (found.empty()) throw std::logic_error("View " + node_->Name() + " lacks a component");
    return *found.front();
  }

 private:
  void Hold(View child);
  void Hold(std::vector<View> children);

  std::unique_ptr<Node> node_;
};

// Children placed freely, over one another. It has no size until it is given one.
template <class... Children>
View Group(Children... children) {
  return View().Holding(std::move(children)...);
}

template <class... Children>
View Row(Children... children) {
  return Group(std::move(children)...).template With<Stack>(Axis::Horizontal);
}

template <class... Children>
View Column(Children... children) {
  return Group(std::move(children)...).template With<Stack>(Axis::Vertical);
}

View Picture(std::string_view path, ImageFit fit = ImageFit::Contain);
View Picture(Sprite sprite, ImageFit fit = ImageFit::Contain);
View Text(std::string text, const TextStyle& style);
View Panel(const BoxStyle& style);
// Empty room in a row or column.
View Space(float length);
View Scroll(Axis axis, View content);

}  // namespace tarnwick
