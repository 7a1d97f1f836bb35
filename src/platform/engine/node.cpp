/*
 * Moves nodes about the tree and carries the effects to their components. Detach and Adopt hand a
 * node's ownership from one list of children to another, and a changed parent or active switch
 * ends in RefreshComponents. Destroy only marks: the subtree stays in place until the Lifecycle
 * has made the last calls and deletes it.
 */
#include "platform/engine/node.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace tarnwick {

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (const auto& child : children_) {
    if (!child->IsDestroyed()) children.push_back(child.get());
  }
  return children;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

// Searches depth first: for children A and X, where A holds another X, the one inside A is found.
Node* Node::Find(std::string_view name) const {
  for (Node* child : Children()) {
    if (child->name_ == name) return child;
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

Node& Node::AddChild(std::string name) { return Add(std::make_unique<Node>(std::move(name))); }

Node& Node::Add(std::unique_ptr<Node> child) {
  Node& added = *child;
  Adopt(std::move(child));
  if (engine_) {
    // The whole subtree gets its engine before the first OnCreate, so a component that a callback
    // attaches below is created by Attach; Create ignores it if it comes up twice.
    added.JoinEngine(engine_);
    for (Component* component : added.GetAll<Component>()) engine_->lifecycle_.Create(*component);
  }
  // Marks the newcomer under a destroyed parent: it will be deleted with that parent, and Retire
  // forgets only components that are marked.
  if (IsDestroyed()) added.Destroy();
  return added;
}

void Node::SetParent(Node& parent) {
  if (parent.IsInside(*this) || parent.engine_ != engine_) {
    throw std::logic_error("Node " + name_ + " cannot move under " + parent.name_);
  }
  parent.Adopt(Detach());
  if (parent.IsDestroyed()) Destroy();
  RefreshComponents();
}

void Node::SetSiblingIndex(std::size_t index) {
  auto& siblings = parent_->children_;
  auto self = Detach();
  // The index counts places without this node: from A, B, C, moving A to 1 gives B, A, C, and
  // BringToFront's 3 is cut to 2.
  const auto position = static_cast<std::ptrdiff_t>(std::min(index, siblings.size()));
  siblings.insert(siblings.begin() + position, std::move(self));
}

void Node::BringToFront() { SetSiblingIndex(parent_->children_.size()); }

void Node::KeepAcrossScenes() { SetParent(engine_->Overlay()); }

void Node::Destroy() {
  Mark();
  if (engine_) engine_->lifecycle_.NoteMarked();
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

bool Node::IsActiveInTree() const { return active_ && (!parent_ || parent_->IsActiveInTree()); }

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshComponents();
}

void Node::Draw(const DrawContext& parent) {
  if (!active_ || Opacity() <= 0 || IsDestroyed()) return;
  DrawContext context = parent.Inside(ToParent(), Opacity());
  for (const auto& component : components_) {
    if (component->IsLive()) component->OnStyle(context);
  }
  for (const auto& component : components_) {
    if (component->IsLive()) component->OnDraw(context);
  }
  // Set after this node's own components have drawn, so it limits the children alone.
  if (clips_) context.ClipTo(LocalRect());
  for (const auto& child : children_) child->Draw(context);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.node_ = this;
  if (engine_) engine_->lifecycle_.Create(attached);
  if (IsDestroyed()) attached.Remove();
  return attached;
}

// The node must have a parent. parent_ keeps its old value until Adopt.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  auto self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

void Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void Node::JoinEngine(Engine* engine) {
  engine_ = engine;
  for (const auto& child : children_) child->JoinEngine(engine);
}

void Node::RefreshComponents() {
  if (!engine_) return;
  for (Component* component : GetAll<Component>()) engine_->lifecycle_.Refresh(*component);
}

void Node::Mark() {
  MarkDestroyed();
  for (const auto& component : components_) component->Remove();
  for (const auto& child : children_) child->Mark();
}

}  // namespace tarnwick
