/*
 * Takes stock of what can be tapped, typed into or scrolled at this moment. The constructor walks
 * the live pointer targets of the canvas, sorts them by type and keeps those that a gesture at
 * their centre would reach. The result is a snapshot with pointers to components, so it should be
 * used before the screen changes.
 */
#include "monkey/controls.h"

#include <cctype>
#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/scroll_view.h"

namespace tarnwick {
namespace {

std::string NameOf(const Node& node) {
  for (const Label* label : node.GetAll<Label>()) {
    std::string text = label->GetText();
    std::erase_if(text, [](unsigned char letter) { return std::isdigit(letter); });
    // A text made only of digits is empty by now, so the search goes on to the next label.
    if (label->IsLive() && !text.empty()) return text;
  }
  return node.Name();
}

}  // namespace

Controls::Controls(const Headless& game) {
  Engine& engine = game.GetEngine();
  for (const PointerTarget* target : engine.Canvas().GetAll<PointerTarget>()) {
    if (!target->IsLive()) continue;
    const Node& node = target->GetNode();
    const Vec2 point = CentreOf(node);
    if (dynamic_cast<const ScrollView*>(target)) {
      // A list is tested with the wheel, because a tap at its centre may belong to an item in it.
      // One that fails is dropped and not tried as a button.
      if (engine.GetInput().TargetAt(point, Gesture::Wheel) == target) lists.push_back(point);
    } else if (const auto* field = dynamic_cast<const InputField*>(target)) {
      if (game.CanTap(node)) fields.push_back(field);
    } else if (!dynamic_cast<const Blocker*>(target) && game.CanTap(node)) {
      buttons.push_back({NameOf(node), point});
    }
  }
}

std::string KindOf(const Component& component) {
  const std::string name = boost::core::demangle(typeid(component).name());
  // Turns tarnwick::Dialog into Dialog. Without a colon, rfind gives npos, and adding 1 wraps to
  // 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace tarnwick
