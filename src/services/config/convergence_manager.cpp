/*
 * Copies options and statistics from two JSON texts into the settings and statistics stores. Both
 * entry points go through Import, which parses the text, insists on an object and hands it to the
 * function that applies it. The helpers report a bad value by throwing DataError, which Import
 * catches and logs. Statistics that show games played, for a player with no experience yet, also
 * bring a gift: an unlock and some starting experience.
 */
#include "services/config/convergence_manager.h"

#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/contains.h"
#include "platform/core/enums.h"
#include "platform/core/json.h"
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
  // The order of the values decides when a key mentions several of them: the first in the list
  // wins, not the first in the key.
  for (const T value : values) {
    if (Contains(key, Enums::Name(value))) return value;
  }
  return fallback;
}

int NumberOf(const std::string& key, const Json& value) {
  const auto number = IntegerOf(value);
  // An integer outside the range of int is refused like a text, not cut down to fit.
  if (number && std::in_range<int>(*number)) return static_cast<int>(*number);
  throw DataError(key + " is not a number");
}

bool BooleanOf(const std::string& key, const Json& value) {
  // Case does not matter, so "True" passes; a value without text becomes the empty text and is
  // refused.
  const std::string text = ToLower(TextOf(value).value_or(""));
  if (text != "true" && text != "false") throw DataError(key + " is not a boolean");
  return text == "true";
}

void ImportOptions(const Json& options) {
  // Keys other than these two are skipped without an error.
  for (const auto& [key, value] : options.items()) {
    if (key == "GameSpeed") {
      SettingsAccessLayer::UpdateGameSpeed(static_cast<GameSpeed>(NumberOf(key, value)));
    } else if (key == "Sounds") {
      SettingsAccessLayer::UpdateSounds(BooleanOf(key, value));
    }
  }
}

void ImportStatistic(std::string_view key, int count) {
  using enum StatisticType;
  using enum Difficulty;
  // The key is read by the words in it: one holding "Three", "Hard" and "Victory" adds to the hard
  // victories of CutThroat. A key with none of the listed words counts as an easy GameCount of the
  // regular game.
  StatisticsAccessLayer::RecordStatistic(
      Contains(key, "Three") ? GameVariant::CutThroat : GameVariant::Regular,
      FirstMentioned(key, {Victory, Loss, Mornel}, GameCount),
      FirstMentioned(key, {Medium, Hard}, Easy), count);
}

void WelcomeBack() {
  auto& wallet = Service<Wallet>();
  // The price is credited before the unlock, so the balance covers it. The experience recorded
  // last matters too, because ImportStatistics gives this gift only while experience is zero.
  wallet.AddCurrency(wallet.CostForPurchase(UnlockType::CutThroat), false);
  wallet.UnlockPurchase(UnlockType::CutThroat, true);
  ConvergenceManager::RecordConvergenceExperience();
}

void ImportStatistics(const Json& statistics) {
  int games = 0;
  for (const auto& [key, value] : statistics.items()) {
    const int count = NumberOf(key, value);
    ImportStatistic(key, count);
    // Only keys that spell out "GameCount" enter the total, so victories and losses are not
    // counted as further games. The sum stops at the limit of int instead of overflowing.
    if (Contains(key, "GameCount")) games = SaturatingAdd(games, count);
  }
  // Reached only when all values were readable; a bad one throws out of the loop, and the gift is
  // not given.
  if (games > 0 && StatisticsAccessLayer::GetExperience() == 0) WelcomeBack();
}

void Import(std::string_view operation, std::string_view json, void (*apply)(const Json&)) {
  Log::Info("ConvergenceManager: {}: {}", operation, json);
  if (json.empty()) return;
  try {
    const Json value = ParseJson(json);
    if (!value.is_object()) throw DataError("the text is not an object");
    apply(value);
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
