// The preferences and the documents in them. Each step is a key and its value. Whatever they hold,
// the game starts and can be played.
#include <variant>

#include "fuzzer.h"
#include "platform/core/text.h"
#include "script.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/storage/storage_manager.h"
#include "session.h"

namespace tarnwick::fuzz {
namespace {

std::string StoredSoFar() {
  Script script;
  for (const auto& [key, value] : Prefs().All()) {
    script.push_back({key, std::visit([](auto held) { return fmt::format("{}", held); }, value)});
  }
  return WriteScript(script);
}

}  // namespace

void Run(std::string_view input) {
  const Headless::Device device = NewDevice();
  for (const auto& [key, text] : ReadScript(input)) {
    if (const auto number = ParseInteger<int>(text)) {
      device.preferences->SetInt(key, *number);
    } else {
      device.preferences->SetString(key, text);
    }
  }
  Session(device).Play();
}

// A guest's device, and then the same one signed in, with a publication on its way.
std::vector<std::string> Seeds() {
  Session session(NewDevice());
  PlayerManager::CreateGuestProfile();
  StorageManager::AddAppEvent(std::make_shared<SessionEvent>());
  StorageManager::AddAppEvent(std::make_shared<UnlockEvent>(UnlockType::Expert));
  StorageManager::AddAppEvent(
      std::make_shared<GameEvent>(GameVariant::Banking, Difficulty::Hard, StatisticType::Victory));
  GameConfiguration configuration;
  configuration.SetVariant(GameVariant::Banking);
  configuration.SetDifficulty(Difficulty::Hard);
  session.Play();
  const std::string guest = StoredSoFar();

  PlayFabManager::LoginEmailAccount(kEmail, kPassword, false);
  session.Settle();
  session.Play();
  PlayFabManager::PublishStatisticsUpdate("Experience", 1, true);
  return {guest, StoredSoFar()};
}

}  // namespace tarnwick::fuzz
