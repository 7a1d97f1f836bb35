/*
 * Reads the slot machines from their table and draws the outcome of a spin.
 * CreateSlotConfiguration copies a stored machine, shuffles the copy's reels, settles a target
 * symbol on each and gathers the targets into rewards and a multiplier. Nothing is paid until
 * ApplyRewards runs on that copy, so the spin can be shown first. The drawing relies on the checks
 * made while reading: no reel is empty, and a fixed target lies within its reel.
 */
#include "economy/slots/slot_configuration.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "economy/currency/currency_manager.h"
#include "platform/core/enums.h"
#include "platform/core/random.h"
#include "platform/engine/node.h"
#include "services/account/play_fab_manager.h"
#include "services/storage/data_table.h"
#include "services/storage/statistics_access_layer.h"

namespace tarnwick {
namespace {

void Require(bool sound, const char* complaint) {
  if (!sound) throw DataError(complaint);
}

SlotItem ReadItem(const Json& record) {
  const SlotItem item{Enums::Parse<SlotItemType>(record.at("type").get<std::string>()),
                      record.value("size", 0), record.value("quantity", 0), record.value("odds", 0),
                      record.value("paid", 0)};
  Require(Enums::IsDefined(item.type) && item.size >= 0 && item.size < kSlotSizes,
          "a symbol has no such type or size");
  return item;
}

SlotReel ReadReel(const Json& record) {
  SlotReel reel{.targetIndex = record.value("targetIndex", -1)};
  for (const Json& item : record.at("items")) reel.items.push_back(ReadItem(item));
  Require(std::ssize(reel.items) >= kSlotRows, "a reel has too few symbols to fill its rows");
  // With 8 symbols, -1 to 7 pass, and -1 leaves the choice to DrawTarget at each spin.
  Require(reel.targetIndex >= -1 && reel.targetIndex < std::ssize(reel.items),
          "a reel's target is none of its symbols");
  return reel;
}

std::vector<SlotConfiguration> ReadMachines(const Json& table, const char* type) {
  std::vector<SlotConfiguration> machines;
  for (const Json& record : table.value(type, Json::array())) {
    SlotConfiguration machine{record.value("id", ""), record.value("group", ""),
                              record.value("level", -1)};
    for (const Json& reel : record.at("reels")) machine.reels.push_back(ReadReel(reel));
    Require(machine.reels.size() == kSlotReels, "a machine has the wrong number of reels");
    machines.push_back(std::move(machine));
  }
  return machines;
}

void Shuffle(SlotReel& reel) {
  const int count = static_cast<int>(reel.items.size());
  for (int i = 0; i + 1 < count; ++i) {
    const int j = RandomRange(i, count);
    std::swap(reel.items[i], reel.items[j]);
    // A target fixed by the table has to follow its symbol. With i = 1 and j = 4, a target of 4
    // becomes 1 + 4 - 4 = 1 and a target of 1 becomes 4; when i equals j it stays.
    if (reel.targetIndex == i || reel.targetIndex == j) reel.targetIndex = i + j - reel.targetIndex;
  }
}

// The last symbol takes whatever negative odds leave undrawn.
int DrawTarget(const SlotReel& reel) {
  std::vector<int> odds;
  odds.reserve(reel.items.size());
  for (const SlotItem& item : reel.items) odds.push_back(item.odds);
  // ReadReel refuses a reel of fewer than kSlotRows symbols, so the subtraction cannot wrap round.
  return static_cast<int>(DrawByWeight(odds).value_or(odds.size() - 1));
}

}  // namespace

int SlotConfiguration::Winnings(SlotItemType type) const {
  int total = 0;
  for (const SlotItem& reward : rewards) total += reward.type == type ? reward.quantity : 0;
  // Rewards of 20 and 30 chips with a multiplier of 2 make 100.
  return total * multiplier;
}

// Nothing here records that the rewards were given: each call credits them again, so the holder
// calls it once for each spin.
void SlotConfiguration::ApplyRewards() const {
  for (const SlotItem& reward : rewards) {
    const int amount = reward.quantity * multiplier;
    if (reward.type == SlotItemType::Chips) CurrencyManager::AddChips(amount, false);
    if (reward.type == SlotItemType::Coins) CurrencyManager::AddCurrency(amount, false);
    if (reward.type == SlotItemType::Experience) StatisticsAccessLayer::RecordExperience(amount);
  }
  PlayFabManager::PublishPendingEvents();
}

std::optional<SlotConfiguration> SlotSelector::GetConfiguration(std::string_view type, int) const {
  for (const auto& [name, machines] :
       {std::pair{"daily", &daily}, {"levelUp", &levelUp}, {"tutorial", &tutorial}}) {
    // A copy is answered, so the shuffling and halving done for one spin do not reach the stored
    // table.
    if (type == name && !machines->empty()) return machines->front().CreateInstance();
  }
  return std::nullopt;
}

void SlotManager::OnCreate() {
  GetNode().KeepAcrossScenes();
  ReadTable("Data/SlotMachines", [](const Json& table) {
    // The three lists are complete before the assignment, so an exception while reading one leaves
    // the former selector whole.
    RuntimeState<SlotSelector>() = {ReadMachines(table, "daily"), ReadMachines(table, "levelUp"),
                                    ReadMachines(table, "tutorial")};
  });
}

std::optional<SlotConfiguration> SlotManager::CreateSlotConfiguration(std::string_view type,
                                                                      int level) {
  auto machine = RuntimeState<SlotSelector>().GetConfiguration(type, level);
  if (!machine) return std::nullopt;
  const bool paysLess = type == kDaily && !CurrencyManager::ShouldDisplayDailyBonus();
  for (SlotReel& reel : machine->reels) {
    for (SlotItem& item : reel.items) {
      // DrawTarget looks at odds alone, so the paid weight is put there. Halving rounds down, so a
      // prize of 25 becomes 12, and it comes before the rewards are gathered, so that 12 is also
      // what is paid.
      if (paysLess) item = {item.type, item.size, item.quantity / 2, item.paid, item.paid};
    }
    Shuffle(reel);
    if (reel.targetIndex < 0) reel.targetIndex = DrawTarget(reel);

    const SlotItem& target = *reel.Target();
    if (target.type == SlotItemType::Multiplier) {
      // The factor is applied only when the rewards are added up or paid, so its reel may come
      // before or after those with the prizes.
      machine->multiplier = target.quantity;
    } else if (target.type != SlotItemType::None) {
      machine->rewards.push_back(target);
    }
  }
  return machine;
}

}  // namespace tarnwick
