/*
 * Builds the dotted names of the counters from the names of the enum values. Since these names are
 * the keys of stored counts, renaming an enum value cuts its old counts off.
 */
#include "services/storage/statistic_names.h"

#include "platform/core/enums.h"

namespace tarnwick {
namespace {

// A value without a name leaves its part out.
template <class T>
std::string NamePart(const char* before, T value, const char* after) {
  return Enums::IsDefined(value) ? before + Enums::Name(value) + after : std::string();
}

}  // namespace

std::string GetStatisticName(GameVariant variant, StatisticType type, Difficulty difficulty) {
  // Returns before variant and difficulty are looked at, so all games share one experience
  // counter.
  if (type == StatisticType::Experience) return Enums::Name(type);
  return NamePart("", variant, ".") + NamePart("", type, "") + NamePart(".", difficulty, "");
}

std::string GetOnlineStatisticName(GameVariant variant, StatisticType type) {
  const std::string prefix = variant == GameVariant::Regular ? "" : NamePart("", variant, ".");
  return prefix + NamePart("", type, "") + ".Online";
}

}  // namespace tarnwick
