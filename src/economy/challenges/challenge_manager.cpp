/*
 * Holds the one active challenge and moves it through its life. The board's notifications reach
 * the Apply methods, which go through Feed to the challenge if it is of the right kind and
 * running. A claim, a skip or expiry has LaunchChallenge draw another from the catalogue.
 * Launching, skipping the wait and recording an event end in SaveActive, so that the stored copy
 * follows the one in memory. OnStart restores that copy before it adds the observers.
 */
#include "economy/challenges/challenge_manager.h"

#include <vector>

#include "cardgame/rules/game_board.h"
#include "economy/challenges/challenge_json.h"
#include "economy/challenges/challenge_kinds.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/local_switch.h"
#include "platform/engine/node.h"
#include "services/analytics/analytics_manager.h"
#include "services/storage/data_table.h"

namespace tarnwick {
namespace {

constexpr std::string_view kUnlockedKey = "ChallengeManager.Unlocked";
constexpr std::string_view kNotificationsKey = "ChallengeManager.Notifications";

// The rows are parsed as the struct is constructed, so the catalogue is there before a challenge
// is first drawn.
struct Challenges {
  std::vector<Challenge> challenges = LoadRows("Data/Challenges", ParseCatalogueEntry);
  std::shared_ptr<Challenge> activeChallenge;
};

// Returns a reference, because launching and loading assign the new challenge through it.
std::shared_ptr<Challenge>& Active() { return RuntimeState<Challenges>().activeChallenge; }
bool IsActive(ChallengeState state) { return Active() && Active()->State() == state; }

// An empty string stands for no challenge, and LoadActiveChallenge reads it that way.
void SaveActive() {
  Prefs().SetString(ChallengeManager::kActiveChallengeKey,
                    Active() ? WriteChallenge(*Active()) : "");
  Prefs().Save();
}

// Another than the one being replaced, as long as the catalogue has another.
const Challenge* DrawEntry() {
  // The result points into this vector, so it holds only as long as the catalogue is left
  // unchanged.
  const auto& catalogue = RuntimeState<Challenges>().challenges;
  std::vector<const Challenge*> others;
  for (const Challenge& entry : catalogue) {
    // Rows are told apart by name alone, so a second row with the active challenge's name is
    // passed over as well.
    if (!Active() || entry.name != Active()->name) others.push_back(&entry);
  }
  if (others.empty()) return catalogue.empty() ? nullptr : &catalogue.front();
  // Relies on RandomRange leaving out its upper bound: with 3 others the index has to be 0, 1 or
  // 2.
  return others[RandomRange(0, static_cast<int>(others.size()))];
}

// Needs an active challenge, which the callers check. The old object is marked Expired first,
// because a ShownChallenge may still share it after Active() has moved on.
void Replace(bool needsLoading) {
  Active()->SetState(ChallengeState::Expired);
  ChallengeManager::LaunchChallenge(needsLoading);
}

// Has a running challenge of that kind record an event.
template <class Kind, class Record>
void Feed(Record record) {
  auto* challenge = dynamic_cast<Kind*>(Active().get());
  // A challenge of another kind, or none at all, gives a null cast and the event is dropped.
  // Because the state must be Active here, Completed below means that this very event completed
  // it, so the completion is logged once.
  if (!challenge || challenge->State() != ChallengeState::Active) return;
  record(*challenge);
  if (challenge->State() == ChallengeState::Completed) {
    AnalyticsManager::LogChallengeCompleted(challenge->name);
  }
  SaveActive();
}

}  // namespace

std::shared_ptr<Challenge> ChallengeManager::ActiveChallenge() { return Active(); }

bool ChallengeManager::ChallengesUnlocked() { return ReadLocalSwitch(kUnlockedKey); }
bool ChallengeManager::NotificationsEnabled() { return ReadLocalSwitch(kNotificationsKey, true); }

void ChallengeManager::SetChallengesUnlocked(bool unlocked) {
  StorageManager::SetLocalValue(kUnlockedKey, unlocked);
}

void ChallengeManager::SetNotificationsEnabled(bool enabled) {
  StorageManager::SetLocalValue(kNotificationsKey, enabled);
}

void ChallengeManager::UnlockChallenges() {
  SetChallengesUnlocked(true);
  // A challenge that is already there is kept, so unlocking again costs no progress.
  if (!Active()) LaunchChallenge(false);
}

bool ChallengeManager::ClaimChallengePrize() {
  if (!IsActive(ChallengeState::Completed)) return false;
  // The name has to be logged before Replace puts another challenge in Active(). That swap also
  // keeps a second call from paying the same prize again.
  AnalyticsManager::LogChallengeClaimed(Active()->name);
  CurrencyManager::AddCurrency(kPrize, true);
  Replace(true);
  return true;
}

void ChallengeManager::SkipActiveChallenge(bool spendCurrency) {
  if (!Active()) return;
  if (spendCurrency) CurrencyManager::SpendCurrency(kSkipCost, true);
  Replace(false);
}

void ChallengeManager::SkipLoadingChallenge(bool spendCurrency) {
  if (!Active()) return;
  if (spendCurrency) CurrencyManager::SpendCurrency(kSkipCost, true);
  // Starts the challenge that was already drawn and is waiting, where SkipActiveChallenge draws
  // another.
  Active()->StartChallenge();
  SaveActive();
}

void ChallengeManager::LaunchChallenge(bool needsLoading) {
  // Drawn while Active() is still the old challenge, since its name is what DrawEntry avoids.
  const Challenge* entry = DrawEntry();
  Active() = entry ? CountingChallenge::From(*entry) : nullptr;
  if (entry && needsLoading) Active()->StartLoadingTimer();
  if (entry && !needsLoading) Active()->StartChallenge();
  SaveActive();
}

void ChallengeManager::LoadActiveChallenge() {
  const std::string saved = Prefs().GetString(kActiveChallengeKey);
  if (saved.empty()) return;
  try {
    // ReadChallenge finishes before the assignment, so a text that throws halfway leaves Active()
    // as it was. OnStart then launches a new challenge if there is none.
    Active() = ReadChallenge(saved);
  } catch (const DataError& error) {
    Log::Error("The saved challenge cannot be read: {}", error.what());
  }
}

std::string ChallengeManager::ObjectToJson(const Challenge& challenge) {
  return WriteChallenge(challenge);
}

void ChallengeManager::OnCreate() { GetNode().KeepAcrossScenes(); }

void ChallengeManager::OnStart() {
  // While challenges are locked nothing is loaded and Feed drops the events. The observers are
  // added all the same, so a challenge started later by UnlockChallenges is fed without a restart.
  if (ChallengesUnlocked()) {
    LoadActiveChallenge();
    if (!Active()) LaunchChallenge(false);
  }
  const auto observe = [this](auto topic, auto observer) {
    NotificationManager::AddObserver(topic, *this, observer);
  };
  observe(GameBoard::kGameCompletedNotification, &ChallengeManager::ApplyGameNotification);
  observe(GameBoard::kGameStartedNotification, &ChallengeManager::ApplyGameStartNotification);
  observe(GameBoard::kHandOverNotification, &ChallengeManager::ApplyHandNotification);
  observe(GameBoard::kMeldMadeNotification, &ChallengeManager::ApplyMeldNotification);
}

void ChallengeManager::OnUpdate(float /*seconds*/) {
  // The next challenge starts at once here, without the wait that follows a claim.
  if (IsActive(ChallengeState::Expired)) LaunchChallenge(false);
}

void ChallengeManager::OnDisable() { NotificationManager::RemoveObserver(*this); }

void ChallengeManager::ApplyGameNotification(const GameBoard& board) {
  Feed<GameChallenge>([&](Challenge& active) { active.RecordGameEvent(board); });
}

void ChallengeManager::ApplyGameStartNotification(const GameBoard& board) {
  // Feed takes the base class here, so the start of a game reaches a running challenge of any
  // kind.
  Feed<Challenge>([&](Challenge& active) { active.RecordGameStartEvent(board); });
}

void ChallengeManager::ApplyHandNotification(const GameBoard& board, const EndRoundMove& move) {
  Feed<HandChallenge>([&](Challenge& active) { active.RecordHandEvent(board, move); });
}

void ChallengeManager::ApplyMeldNotification(const CardCollection& hand) {
  Feed<MeldChallenge>([&](Challenge& active) { active.RecordMeldEvent(hand); });
}

}  // namespace tarnwick
