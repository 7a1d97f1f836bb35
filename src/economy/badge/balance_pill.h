// A balance beside its picture, with a plus that leads to the store.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ui/view.h"

namespace tarnwick {

View BalancePill(std::string name, std::string_view picture, Handle<Label>& label, Action action);
// A disabled one only shows the balance.
void SetBalancePillEnabled(Node& pill, bool enabled);

}  // namespace tarnwick
