/*
 * Keeps track of the current runtime, and stores its services by type in two forms: a map for
 * lookup and a list that owns them in order of arrival.
 */
#include "platform/core/runtime.h"

namespace tarnwick {
namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one mutable global
Runtime* current = nullptr;

}  // namespace

Runtime::Runtime() : Runtime(Device{}) {}

// random_ reads the seed from device_, so device_ must stay declared before it.
Runtime::Runtime(Device device) : device_(std::move(device)), random_(device_.seed) {
  MakeCurrent();
}

Runtime::~Runtime() {
  // Destructors may still log or look up the objects that came before them.
  Runtime* const other = current == this ? nullptr : current;
  MakeCurrent();
  // Runs until the list is empty, so an object that a destructor provides meanwhile is released
  // too. The lookup entry goes only after its object.
  while (!owned_.empty()) {
    auto [type, object] = std::move(owned_.back());
    owned_.pop_back();
    object.reset();
    byType_.erase(type);
  }
  current = other;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("No runtime is current");
  return *current;
}

void Runtime::MakeCurrent() { current = this; }

void Runtime::Store(std::type_index type, std::shared_ptr<void> object) {
  // A second object of the same type takes over the lookup, but the first stays owned until the
  // runtime ends.
  byType_[type] = object.get();
  owned_.emplace_back(type, std::move(object));
}

void* Runtime::Lookup(std::type_index type) const {
  const auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

}  // namespace tarnwick
