#include "services/config/convergence_manager.h"

#include <initializer_list>
#include <string>

#include "platform/core/contains.h"
#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/saturating.h"
#include "platform/core/text.h"
#include "platform/engine/node.h"
#include "services/account/player_manager.h"
#include "services/account/wallet.h"
#include "services/storage/document.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/statistics_access_layer.h"

namespace tarnwick {
namespace {

constexpr int kReturningPlayerLevel = 2;

struct ConvergenceListeners {
  sigc::signal<void()> managerLoaded;
};

template <class T>
T FirstMentioned(std::string_view key, std::initializer_list<T> values, T fallback) {
  for (const T value : values) {
    if (Contains(key, Enums::Name(value))) return value;
  }
  return fallback;
}

int NumberOf(const Document::Entry& entry) {
  if (const auto number = entry.value.Int()) return *number;
  throw DataError(entry.key + " is not a number");
}

bool BooleanOf(const Document::Entry& entry) {
  const std::string text = ToLower(entry.value.Text().value_or(""));
  if (text != "true" && text != "false") throw DataError(entry.key + " is not a boolean");
  return text == "true";
}

void ImportOptions(const Document& options) {
  for (const Document::Entry& entry : options) {
    if (entry.key == "GameSpeed") {
      SettingsAccessLayer::UpdateGameSpeed(static_cast<GameSpeed>(NumberOf(entry)));
    } else if (entry.key == "Sounds") {
      SettingsAccessLayer::UpdateSounds(BooleanOf(entry));
    }
  }
}

void ImportStatistic(std::string_view key, int count) {
  using enum StatisticType;
  using enum Difficulty;
  StatisticsAccessLayer::RecordStatistic(
      Contains(key, "Three") ? GameVariant::CutThroat : GameVariant::Regular,
      FirstMentioned(key, {Victory, Loss, Mornel}, GameCount),
      FirstMentioned(key, {Medium, Hard}, Easy), count);
}

void WelcomeBack() {
  auto& wallet = Service<Wallet>();
  wallet.AddCurrency(wallet.CostForPurchase(UnlockType::CutThroat), false);
  wallet.UnlockPurchase(UnlockType::CutThroat, true);
  ConvergenceManager::RecordConvergenceExperience();
}

void ImportStatistics(const Document& statistics) {
  int games = 0;
  for (const Document::Entry& entry : statistics) {
    const int count = NumberOf(entry);
    ImportStatistic(entry.key, count);
    if (Contains(entry.key, "GameCount")) games = SaturatingAdd(games, count);
  }
  if (games > 0 && StatisticsAccessLayer::GetExperience() == 0) WelcomeBack();
}

void Import(std::string_view operation, std::string_view json, void (*apply)(const Document&)) {
  Log::Info("ConvergenceManager: {}: {}", operation, json);
  if (json.empty()) return;
  try {
    const StoredValue value = StoredValue::FromJson(json);
    if (!value.IsMap()) throw DataError("the text is not an object");
    apply(value.Map());
  } catch (const DataError& error) {
    Log::Error("ConvergenceManager: the import stopped: {}", error.what());
  }
}

}  // namespace

sigc::signal<void()>& ConvergenceManager::ManagerLoadedEvent() {
  return RuntimeState<ConvergenceListeners>().managerLoaded;
}

void ConvergenceManager::OnGameOptionsLoaded(std::string_view json) {
  Import("onGameOptionsLoaded", json, ImportOptions);
}

void ConvergenceManager::OnStatisticsLoaded(std::string_view json) {
  Import("onStatisticsLoaded", json, ImportStatistics);
}

void ConvergenceManager::RecordConvergenceExperience() {
  StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(kReturningPlayerLevel));
}

void ConvergenceBinding::OnCreate() {
  ConvergenceManager::ManagerLoadedEvent().connect(
      On([] { Log::Info("ConvergenceManager: loaded!"); }));
}

void ConvergenceBinding::OnStart() { GetNode().KeepAcrossScenes(); }

}  // namespace tarnwick
