// How the lobby gets from a choice to a match.
#include "online/lobby/network_lobby_scene.h"

#include "economy/currency/currency_manager.h"
#include "frontend/cards/locked_menu_card.h"
#include "online/protocol/tarnwick_network_manager.h"
#include "platform/core/enums.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/scenes/scene_names.h"
#include "services/scenes/ui_manager.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/settings_access_layer.h"

namespace tarnwick {
namespace {

using Lobby = NetworkLobbyScene;

constexpr const char* kJoining = "Joining Match...";
constexpr const char* kUnableToJoin = "Unable to Join Match. Try again.";
constexpr std::string_view kUnableToCreate = "Unable to Create Match. ";
constexpr const char* kNameRefused =
    "Other players cannot see your name. Change it in your account.";

NetworkManager& Session() { return *NetworkManager::Instance(); }

// Once too many names of matches were tried from the player's network, by whoever it was, the
// service refuses every name for a while.
std::string TooManyTries(std::chrono::seconds wait) {
  constexpr std::string_view kTooMany = "Too many tries.";
  // A wait of zero or less gives no time worth naming.
  if (wait <= std::chrono::seconds::zero()) return fmt::format("{} Try again later.", kTooMany);
  // Below two minutes the seconds are exact: 1 gives "1 second" and 119 gives "119 seconds".
  if (wait < std::chrono::minutes(2)) {
    return fmt::format("{} Try again in {} second{}.", kTooMany, wait.count(),
                       wait == std::chrono::seconds(1) ? "" : "s");
  }
  // Rounded up, so that nobody is told to come back too early: 121 seconds become 3 minutes. The
  // least value here is 2, so the plural always fits.
  return fmt::format("{} Try again in {} minutes.", kTooMany,
                     std::chrono::ceil<std::chrono::minutes>(wait).count());
}

int Bet() { return CurrencyManager::ChipsBetForLevel(SettingsAccessLayer::GetOnlineBetLevel()); }

}  // namespace

// An opponent who leaves and a match that stops end alike, in MatchStopped.
void Lobby::Subscribe() {
  NetworkManager& session = Session();
  session.connectionLost.connect(On(&Lobby::ConnectionLost));
  session.opponentLeft.connect(On(&Lobby::MatchStopped));
  session.matchStopped.connect(On(&Lobby::MatchStopped));
  session.matchJoinFailed.connect(On(&Lobby::MatchJoinFailed));
  session.matchCreationFailed.connect(On(&Lobby::MatchCreationFailed));
  session.matchJoinVariant.connect(On(&Lobby::MatchJoinVariant));
  session.matchCreated.connect(On(&Lobby::MatchCreated));
  session.matchJoined.connect(On(&Lobby::MatchJoined));
  session.matchReady.connect(On(&Lobby::MatchReady));
}

// The stake is checked before anything changes, since a failed check opens the store over the
// list. The variant is stored because MatchReady picks the table by it.
void Lobby::SearchForMatch(GameVariant variant) {
  if (!CoversStake()) return;
  ClearScreen(LobbyState::Joining, false);
  GameAccessLayer::UpdateCurrentGameVariant(variant);
  // While hasLeft_ is set, ConnectionLost and MatchJoinFailed keep silent, so each new attempt has
  // to clear it.
  joiningFriendGame_ = hasLeft_ = false;
  gamePanel_->Show(variant);
  gamePanel_->ShowProgress(kJoining);
  // Only a search among strangers has a timer. It starts after ClearScreen, which would have
  // dropped it.
  timer_.emplace();
  GetEngine().AwaitStep();
  Session().JoinGame(Enums::Name(variant), IsVariantUnlocked(variant));
}

// Carries out the search's verdict. When time is up, the computer is merely offered; on the
// remaining verdict a bot is created and the match starts without a tap.
void Lobby::OnFixedUpdate() {
  if (!timer_) return;
  const SearchTimer::Verdict verdict = timer_->Step(kFixedStep);
  // The steps ask for no frames, and a still lobby has to keep the search's time.
  if (verdict == SearchTimer::Verdict::KeepSearching) {
    return GetEngine().AwaitStep(timer_->SecondsUntilVerdict());
  }
  // Dropped before the verdict is acted on, so that one search acts on a single verdict.
  timer_.reset();
  if (verdict == SearchTimer::Verdict::TimeUp) return gamePanel_->OfferComputer();
  Session().CreateBotOpponent();
  ComputerButtonTapped();
}

// MatchReady goes first because it sets isDone_, which keeps the end of the session from bringing
// back the list. The session is left even if the stake turns out not to be covered.
void Lobby::ComputerButtonTapped() {
  if (isDone_) return;
  MatchReady();
  LeaveGame();
}

// Remembers in creatingFriendGame_ which way NameSubmitted is to go. To join, the field starts
// empty; to create, it suggests the player's name with a number, such as "Player-417".
void Lobby::AskForName(std::optional<GameVariant> toCreate) {
  ClearScreen(LobbyState::Name, true);
  creatingFriendGame_ = toCreate.has_value();
  if (!toCreate) return friendsPanel_->Show(std::nullopt, {});
  GameAccessLayer::UpdateCurrentGameVariant(*toCreate);
  friendsPanel_->Show(toCreate,
                      fmt::format("{}-{}", PlayerManager::GetPlayerName(), RandomRange(0, 1000)));
}

void Lobby::NameSubmitted(const std::string& name) {
  if (creatingFriendGame_) return CreateFriendlyMatch(name);
  JoinFriendlyMatch(name);
}

// The variant is read from storage, so callers have to store it first, as AskForName and
// RelaunchLastMatch do.
void Lobby::CreateFriendlyMatch(const std::string& name) {
  const GameVariant variant = GameAccessLayer::GetCurrentGameVariant();
  ClearScreen(LobbyState::Creating, false);
  joiningFriendGame_ = hasLeft_ = false;
  gamePanel_->Show(variant, name);
  gamePanel_->ShowProgress("Creating Match...");
  Session().CreateFriendlyGame(Enums::Name(variant), name);
}

// The variant is not known yet: MatchJoinVariant stores it when the session names it. The joining
// flag picks the right message in MatchJoinFailed.
void Lobby::JoinFriendlyMatch(const std::string& name) {
  ClearScreen(LobbyState::Joining, false);
  joiningFriendGame_ = true;
  hasLeft_ = false;
  gamePanel_->Show(std::nullopt, name);
  gamePanel_->ShowProgress(kJoining);
  Session().JoinFriendlyGame(name);
}

// The player takes the same part as before: whoever created the match creates it again under its
// old name, and the other joins it.
void Lobby::RelaunchLastMatch() {
  if (!GameAccessLayer::HasFriendlyGame()) return;
  const std::string name = GameAccessLayer::GetFriendlyGameName();
  if (!GameAccessLayer::GetFriendlyGameCreated()) return JoinFriendlyMatch(name);
  GameAccessLayer::UpdateCurrentGameVariant(GameAccessLayer::GetFriendlyGameVariant());
  CreateFriendlyMatch(name);
}

void Lobby::CancelMatchTapped() {
  if (isDone_) return;
  // Without a connection, the pending attempt is cancelled instead of left, and nothing is logged.
  // The list comes back either way.
  if (Session().IsConnected()) {
    gamePanel_->ShowProgress("Disconnecting...");
    currentState_ = LobbyState::Match;
    LeaveGame();
    AnalyticsManager::LogOnlineGameCancelled(creatingFriendGame_ || joiningFriendGame_);
  } else {
    Session().CancelGame();
  }
  ShowGameList();
}

void Lobby::LeaveGame() {
  // Set before the call, so that a lost connection or a failed join raised by it is not shown as
  // an error.
  hasLeft_ = true;
  Session().LeaveGame();
}

// A false answer has already changed the screen, so callers just return. It is asked before a
// search and again in MatchReady, where a match may have to be left; from the list there is none.
bool Lobby::CoversStake() {
  if (CurrencyManager::HasSufficientChips(Bet())) return true;
  if (currentState_ != LobbyState::GameList) LeaveGame();
  ShowGameList();
  ShowStore(StorePageType::Chips);
  return false;
}

// Speaks up only during an attempt that was not given up. On the list or the name panel, the loss
// goes unmentioned.
void Lobby::ConnectionLost() {
  const bool isWaiting =
      currentState_ == LobbyState::Creating || currentState_ == LobbyState::Match;
  if (!hasLeft_ && (isWaiting || currentState_ == LobbyState::Joining)) {
    ShowSearchFailure("Network Connection Failed. Fix connection and try again.");
  }
}

// A friendly attempt has no timer and gets the message alone. So does a search whose time is
// already up, as its offer has been made.
void Lobby::ShowSearchFailure(const std::string& status) {
  gamePanel_->ShowFailure(status);
  // Nobody is being looked for any more, so a computer under a stranger's name would be a lie, and
  // its stake taken for nothing that the player chose. The player may still choose it.
  if (!timer_) return;
  timer_.reset();
  gamePanel_->OfferComputer();
}

void Lobby::MatchStopped() {
  const bool isInMatch = currentState_ == LobbyState::Joining || currentState_ == LobbyState::Match;
  if (isInMatch && !isDone_) ShowGameList();
}

// The order of the cases matters. A friendly join is handled before the variant is looked at,
// because the stored variant may still be that of an earlier choice.
void Lobby::MatchJoinFailed() {
  if (hasLeft_ || isDone_) return;
  if (Session().IsNicknameRefused()) return ShowSearchFailure(kNameRefused);
  if (currentState_ == LobbyState::Joining && joiningFriendGame_) {
    const auto& triedTooOften = Session().TriedTooOften();
    gamePanel_->ShowFailure(triedTooOften ? TooManyTries(*triedTooOften)
                                          : "Match not Found, Game does not exist. Try again.");
    currentState_ = LobbyState::Match;
    return LeaveGame();
  }
  const GameVariant variant = GameAccessLayer::GetCurrentGameVariant();
  // For a locked variant, the store that unlocks it opens in place of an error.
  if (!IsVariantUnlocked(variant)) return ShowUnlockStore(variant);
  // A friendly room that could not even be asked for has no message of the service's.
  if (currentState_ == LobbyState::Creating) return MatchCreationFailed("Try again.");
  ShowSearchFailure(kUnableToJoin);
}

// The limit on tries takes precedence over the service's message. A wait of 30 seconds reads
// "Unable to Create Match. Too many tries. Try again in 30 seconds."
void Lobby::MatchCreationFailed(const std::string& message) {
  const auto& triedTooOften = Session().TriedTooOften();
  gamePanel_->ShowFailure(std::string(kUnableToCreate) +
                          (triedTooOften ? TooManyTries(*triedTooOften) : message));
  LeaveGame();
}

void Lobby::MatchJoinVariant(const std::string& name) {
  // A friendly room was made by somebody else, who may have put anything there.
  const auto variant = Enums::TryParse<GameVariant>(name);
  // The second test turns away a value that parses but is no variant. What passes is stored, and
  // later chooses the table.
  if (variant && Enums::IsDefined(*variant)) {
    return GameAccessLayer::UpdateCurrentGameVariant(*variant);
  }
  gamePanel_->ShowFailure(kUnableToJoin);
  // Disconnect does not go through LeaveGame, so the flag is set by hand. Otherwise ConnectionLost
  // would replace this message with its own.
  hasLeft_ = true;
  Session().Disconnect();
}

void Lobby::MatchCreated() {
  currentState_ = LobbyState::Match;
  gamePanel_->ShowProgress("Waiting for Opponent...");
}

void Lobby::MatchJoined() {
  AnalyticsManager::LogOnlineGameJoined(creatingFriendGame_ || joiningFriendGame_);
  currentState_ = LobbyState::Match;
  gamePanel_->ShowProgress("Match Joined. Starting game...");
}

// The session's signal and a tap on the computer's button may both lead here, and isDone_ lets the
// stake be taken only once. It is tested before CoversStake, which could otherwise open the store
// over a lobby that is leaving.
void Lobby::MatchReady() {
  if (isDone_ || !CoversStake()) return;
  isDone_ = true;
  timer_.reset();
  // A list still waiting for its frame would otherwise clear the panel during the change of scene.
  StopAllRoutines();
  if (Bet() > 0) ShowChipsSpent(Bet());
  CurrencyManager::SpendChips(Bet(), true);
  gamePanel_->ShowProgress("Match is ready!");
  GameAccessLayer::UpdateCurrentGame(GameType::Online);
  UIManager::TransitionToScene(Scenes::TableFor(GameAccessLayer::GetCurrentGameVariant()), false,
                               false);
}

}  // namespace tarnwick
