// The device's store: the app state, the settings and the saved game, each held in memory and
// written whole to the preferences on every change.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/engine/long_lived.h"
#include "services/storage/app_event.h"
#include "services/storage/document.h"

namespace tarnwick {

class GameBoard;

// The flag of a player who has been granted a product.
inline constexpr std::string_view kPaidUserFlag = "PAID_USER";

// Without an instance the settings read as absent and ignore writes and there is no saved game;
// everything else needs one.
class StorageManager final : public LongLived<StorageManager> {
 public:
  enum class State { Ready, Uploading };
  using AppEvents = std::vector<AppEvent::Ptr>;

  static constexpr std::string_view INITIALIZED_NOTIFICATION =
      "StorageManagerInitializedNotification";
  static constexpr std::string_view LOCAL_APP_STATE_KEY = "localAppState";

  static bool IsReady();
  static State CurrentState();

  // The settings document: LocalValue("coinBalance").Int64().value_or(0).
  static StoredValue LocalValue(std::string_view name);
  static void SetLocalValue(std::string_view name, StoredValue value);
  static std::optional<Moment> LocalMoment(std::string_view name);
  static void SetLocalMoment(std::string_view name, Moment moment);
  static Document LocalFlags();
  static bool LocalFlag(std::string_view name);
  static void SetLocalFlag(std::string_view name, bool value);

  // The app state. Change one of its parts in place, then say that it was updated.
  static Document& StatisticsObject();
  static Document& UnlocksObject();
  static Document& PlayfabObject();
  static Document& SessionsObject();
  static void AppStateUpdated();
  static void StatisticsUpdated() { AppStateUpdated(); }
  static void UnlocksUpdated() { AppStateUpdated(); }

  // The very board that the table plays, not a copy. One that is over clears the saved game.
  static void SaveGame(std::shared_ptr<GameBoard> board);
  static void ClearSavedGame();
  static std::shared_ptr<GameBoard> SavedGame();

  static void AddAppEvent(AppEvent::Ptr event);
  static void RemoveAppEvents(const std::function<bool(const AppEvent&)>& filter);
  static const AppEvents& PendingGameEvents();
  static const AppEvents& PendingInventoryEvents();
  static void ClearPendingGameEvents();
  static void ClearPendingInventoryEvents();
  static void FlushPendingEvents(bool force);

  static void ResetGameProgress();
  // What an earlier edition kept under the preference "GameState".
  static Document FormerGameState();
  static bool HasLocalStorage() { return true; }

 private:
  static StorageManager& Shared();

  void OnCreate() override;

  void AppEventsUpdated() const;
  void LocalSettingsUpdated() const;
  void LocalSavedGameUpdated() const;

  State currentState_ = State::Ready;
  Document appState_;
  Document localSettings_;
  std::shared_ptr<GameBoard> localSavedGame_;
  AppEvents pendingGameEvents_;
  AppEvents pendingInventoryEvents_;
};

}  // namespace tarnwick
