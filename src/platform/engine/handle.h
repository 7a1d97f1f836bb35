// Weak references to nodes and components, which are marked first and deleted at the frame's end.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace tarnwick {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsDestroyed() const { return *life_ != Life::Alive; }

 protected:
  Object() = default;
  ~Object() { *life_ = Life::Deleted; }

  void MarkDestroyed() { *life_ = Life::Marked; }

 private:
  template <class>
  friend class Handle;

  enum class Life { Alive, Marked, Deleted };

  std::shared_ptr<Life> life_ = std::make_shared<Life>(Life::Alive);
};

// Reads empty as soon as its object is marked. Until the frame ends the object can still be reached
// through -> and *, so a dialog may finish the callback in which it was destroyed; after that they
// throw.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& object) : object_(&object), life_(static_cast<const Object&>(object).life_) {}
  Handle(T* object) : Handle(object ? Handle(*object) : Handle()) {}

  T* Get() const { return life_ && *life_ == Object::Life::Alive ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    if (!life_ || *life_ == Object::Life::Deleted) throw std::logic_error("The handle is empty");
    return *object_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const Object::Life> life_;
};

}  // namespace tarnwick
