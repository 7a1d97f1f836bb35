// Whose the device's progress is, and the account's display name, paid status and deletion.
#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/core/shown_name.h"
#include "platform/core/text.h"
#include "services/account/facebook_manager.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/account/wallet.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

constexpr std::size_t kMaxDisplayNameLength = 25;
constexpr float kMaxDisplayNumber = 1000;

// Mary Smith becomes 412-Mary S. A cut leaves no joiner behind, which the backend would refuse.
std::string DisplayName(int number, const std::string& name) {
  const auto pieces = Split(name, ' ');
  std::string displayName = fmt::format("{}-{}", number, pieces[0]);
  if (pieces.size() > 1 && !pieces[1].empty()) displayName += " " + NameCut(pieces[1], 1);
  return NameCut(displayName, kMaxDisplayNameLength);
}

}  // namespace

// The device's progress is its owner's, the account that signed in last. A guest's goes to the
// first account that signs in, and then stays with it: any other account starts from its own.
void PlayFabManager::AdoptAccount(const std::string& playerId) {
  const auto owner = BackendCache::Owner();
  const bool isOtherUser = owner && *owner != playerId;
  if (BackendCache::HandTo(playerId)) {
    // Ahead of the reads, because a first merge would drop what is pending.
    for (const SyncChannel* channel : kSyncChannels) QueueOnce(UpdateAction(*channel));
  }
  if (isOtherUser) {
    StorageManager::EditStatistics()->Clear();
    StorageManager::EditUnlocks()->Clear();
    Service<Wallet>().ResetCurrency();
    BackendCache::Current().ForgetVersions();
    // The level shown is the last owner's until the new one's statistics arrive, if they ever do.
    StatisticsAccessLayer::PlayerExperienceUpdated()();
  }
}

void PlayFabManager::UpdatePlayerName() {
  if (PlayFabManager* self = Shared()) self->StartRoutine(self->PopulateDisplayName());
}

Routine PlayFabManager::PopulateDisplayName() {
  // Giving up while a request is in flight would let the next login bring the old name back.
  do {
    co_await NextFrame();
  } while (currentState_ == State::Loading);
  if (currentState_ != State::Ready) co_return;

  const int number = static_cast<int>(RandomRange(0.0f, kMaxDisplayNumber));
  std::string name = PlayerManager::GetPlayerName();
  if (name.empty() && type_ == AccountType::Facebook) name = FacebookManager::CurrentUser().name;
  if (name.empty()) co_return;
  Service<Backend>().UpdateDisplayName(DisplayName(number, name),
                                       InSession(&PlayFabManager::DisplayNameAnswered));
}

void PlayFabManager::DisplayNameAnswered(const Result<>& result) {
  if (result) return Log::Info("Successfully updated the user's display name.");
  LogFailure("Error updating the player's display name.", result.Error());
  if (result.Error().code == Backend::kNameNotAvailable) {
    StartRoutine(PopulateDisplayName());
  } else if (result.Error().code == Backend::kInvalidInput) {
    DisplayNameRefused()(result.Error().message);
  }
}

void PlayFabManager::SetPaidUserFlag() {
  if (CurrentState() != State::Ready) return;
  Service<Backend>().CallFunction({"setPaidStatus"}, [](const FunctionResult& result) {
    if (!result) return LogFailure("Error Setting the Paid Status Flag.", result.Error());
    Log::Info("Paid Status Flag saved successfully.");
  });
}

void PlayFabManager::DeletePlayerAccount(const Reply<>& handler) {
  PlayFabManager* self = Shared();
  if (!self) return;
  const auto answered = [handler, playerId = BackendCache::Owner()](const FunctionResult& result) {
    if (!result) {
      LogFailure("Error deleting the player's account.", result.Error());
      return handler(result.Error());
    }
    Log::Info("Player account deleted successfully.");
    AccountDeleted(playerId.value_or(""));
    handler(Done());
  };
  Service<Backend>().CallFunction({"deleteUser"}, self->On(answered));
}

void PlayFabManager::AccountDeleted(const std::string& playerId) {
  // Somebody else may have signed in while the answer was on its way.
  const bool isCurrent = BackendCache::IsOwner(playerId);
  BackendCache::Forget(playerId);
  if (!isCurrent) return;

  StorageManager::SetLocalFlag(StatisticsAccessLayer::kSynchronizedFlag, false);
  StorageManager::SetLocalFlag(Wallet::kSynchronizedFlag, false);
  Logout();
  PlayerManager::ForgetAccount();
}

}  // namespace tarnwick
