// A slot machine's reels and the outcome of its next spin, which is drawn before the reels move.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/engine/component.h"

namespace tarnwick {

enum class SlotItemType { None, Coins, Chips, Experience, Multiplier };
BOOST_DESCRIBE_ENUM(SlotItemType, None, Coins, Chips, Experience, Multiplier)

inline constexpr int kSlotReels = 3;
inline constexpr int kSlotRows = 5;
inline constexpr int kSlotSizes = 3;

struct SlotItem {
  SlotItemType type = SlotItemType::None;
  // Small, medium or large.
  int size = 0;
  int quantity = 0;
  // The symbol's weight in the daily spin, and in any other.
  int odds = 0;
  int paid = 0;
};

struct SlotReel {
  const SlotItem* Target() const { return targetIndex < 0 ? nullptr : &items[targetIndex]; }

  std::vector<SlotItem> items;
  // Drawn, unless the table fixes it.
  int targetIndex = -1;
};

struct SlotConfiguration {
  // The same reels without an outcome.
  SlotConfiguration CreateInstance() const { return {id, group, level, reels}; }
  // All that the spin pays of that type.
  int Winnings(SlotItemType type) const;
  void ApplyRewards() const;

  std::string id;
  std::string group;
  int level = -1;
  std::vector<SlotReel> reels;

  int multiplier = 1;
  std::vector<SlotItem> rewards;
};

// The table "Data/SlotMachines".
struct SlotSelector {
  // The first machine of "daily", "levelUp" or "tutorial". The level plays no part.
  std::optional<SlotConfiguration> GetConfiguration(std::string_view type, int level) const;

  std::vector<SlotConfiguration> daily;
  std::vector<SlotConfiguration> levelUp;
  std::vector<SlotConfiguration> tutorial;
};

class SlotManager final : public Component {
 public:
  static constexpr std::string_view kDaily = "daily";

  // A machine with its outcome drawn; none when the table has no such machine. While the bonus is
  // not due, the daily one pays half and goes by its `paid` weights.
  static std::optional<SlotConfiguration> CreateSlotConfiguration(std::string_view type, int level);

 private:
  void OnCreate() override;
};

}  // namespace tarnwick
