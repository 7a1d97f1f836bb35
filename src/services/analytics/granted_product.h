// A product of the catalogue, as far as analytics and the player's category care.
#pragma once

#include <string>

namespace tarnwick {

struct GrantedProduct {
  std::string id;
  std::string name;
  // Its listed value: a decimal number with a point.
  std::string defaultCost;
  std::string valueUnit = "USD";
};

}  // namespace tarnwick
