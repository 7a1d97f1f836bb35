/*
 * Each chained method changes the node, or a component on it, at once and then moves the View into
 * its result, and with it the ownership of the node. A View kept in a variable therefore needs
 * std::move for the call and has no node afterwards. Methods that reach a component through First
 * throw std::logic_error when it is missing, so whatever adds it must come earlier in the chain.
 */
#include "platform/engine/ui/view.h"

namespace tarnwick {

View View::Named(std::string name) && {
  node_->SetName(std::move(name));
  return std::move(*this);
}

View View::At(float x, float y) && {
  node_->SetOffset({x, y});
  return std::move(*this);
}

View View::Pivot(Vec2 pivot) && {
  node_->SetPivot(pivot);
  return std::move(*this);
}

// Both anchors become the same point, which undoes an earlier stretch; this is why FillWidth and
// FillHeight come after it.
View View::Pin(Vec2 anchor, float x, float y) && {
  node_->SetAnchors(anchor, anchor);
  node_->SetPivot(anchor);
  node_->SetOffset({x, y});
  return std::move(*this);
}

View View::Fill(Insets margin) && {
  node_->Fill(margin);
  return std::move(*this);
}

View View::FillWidth(float margin) && {
  node_->Stretch(Axis::Horizontal, margin);
  return std::move(*this);
}

View View::FillHeight(float margin) && {
  node_->Stretch(Axis::Vertical, margin);
  return std::move(*this);
}

View View::Size(float width, float height) && {
  node_->SetSize({width, height});
  return std::move(*this);
}

View View::Width(float width) && {
  node_->SetWidth(width);
  return std::move(*this);
}

View View::Height(float height) && {
  node_->SetHeight(height);
  return std::move(*this);
}

View View::Scale(float scale) && {
  node_->SetScale(scale);
  return std::move(*this);
}

View View::Rotation(float degrees) && {
  node_->SetRotation(degrees);
  return std::move(*this);
}

View View::Opacity(float opacity) && {
  node_->SetOpacity(opacity);
  return std::move(*this);
}

View View::Visible(bool visible) && {
  node_->SetActive(visible);
  return std::move(*this);
}

View View::Clipped() && {
  node_->SetClips(true);
  return std::move(*this);
}

View View::Tint(Color color) && {
  First<Graphic>().SetColor(color);
  return std::move(*this);
}

View View::Rounded(float radius) && {
  First<Image>().SetCornerRadius(radius);
  return std::move(*this);
}

View View::MaxWidth(float width) && {
  First<Label>().SetMaxWidth(width);
  return std::move(*this);
}

View View::Gap(float gap) && {
  First<Stack>().gap = gap;
  return std::move(*this);
}

View View::Padding(Insets padding) && {
  First<Stack>().padding = padding;
  return std::move(*this);
}

View View::Aligned(Align align) && {
  First<Stack>().align = align;
  return std::move(*this);
}

View View::Justified(Align justify) && {
  First<Stack>().justify = justify;
  return std::move(*this);
}

View View::OnTap(Action action) && {
  // An existing button is used again, so a second OnTap adds its action to the first instead of
  // replacing it.
  auto* button = node_->Get<Button>();
  (button ? *button : node_->AddComponent<Button>()).Clicked.connect(std::move(action));
  return std::move(*this);
}

View View::Backed(const BoxStyle& style) && { return std::move(*this).With<Box>(style); }

View View::Blocking() && { return std::move(*this).With<Blocker>(); }

void View::Hold(View child) { node_->Add(std::move(child)); }

void View::Hold(std::vector<View> children) {
  for (View& child : children) Hold(std::move(child));
}

View Picture(std::string_view path, ImageFit fit) { return Picture(LoadSprite(path), fit); }

View Picture(Sprite sprite, ImageFit fit) {
  // The name is taken from the sprite before the next statement moves the sprite away.
  View view(sprite ? sprite->path : "Picture");
  return std::move(view).With<Image>(std::move(sprite), fit);
}

View Text(std::string text, const TextStyle& style) {
  return View("Text").With<Label>(std::move(text), style);
}

View Panel(const BoxStyle& style) { return View("Panel").Backed(style); }

// The length goes to both sides, so it serves a row and a column alike. The stack's gap is still
// added around it: 16 between two children with a gap of 24 parts them by 64.
View Space(float length) { return View("Space").Size(length); }

View Scroll(Axis axis, View content) {
  // Taken before the view is moved from. The node itself stays where it is in memory when its
  // owner changes, so the reference still holds for the ScrollView.
  Node& scrolled = content.GetNode();
  return View("Scroll").Holding(std::move(content)).With<ScrollView>(axis, scrolled);
}

}  // namespace tarnwick
