// The device's store: the app state, the settings and the saved game, each held in memory and
// written whole to the preferences at the end of any frame that changed it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/topic.h"
#include "platform/engine/long_lived.h"
#include "services/storage/app_event.h"
#include "services/storage/document.h"

namespace tarnwick {

class GameBoard;

// A change to one part of the app state. Taking it marks the app state for the frame's write, so a
// change can never be left unsaved.
class DocumentEdit {
 public:
  DocumentEdit(Document& document, bool& changed) : document_(document) { changed = true; }
  DocumentEdit(const DocumentEdit&) = delete;
  DocumentEdit& operator=(const DocumentEdit&) = delete;

  Document* operator->() const { return &document_; }
  Document& operator*() const { return document_; }

 private:
  Document& document_;
};

// The flag of a player who has been granted a product.
inline constexpr std::string_view kPaidUserFlag = "PAID_USER";

// Without an instance the settings read as absent and ignore writes and there is no saved game;
// everything else needs one.
class StorageManager final : public LongLived<StorageManager> {
 public:
  enum class State { Ready, Uploading };
  using AppEvents = std::vector<AppEvent::Ptr>;

  static constexpr Topic<void> INITIALIZED_NOTIFICATION{"StorageManagerInitializedNotification"};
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

  // The parts of the app state, to read. Each is created empty when missing.
  static const Document& StatisticsObject();
  static const Document& UnlocksObject();
  static const Document& PlayfabObject();
  static const Document& SessionsObject();
  // To change one: auto edit = StorageManager::EditStatistics(); edit->Set(name, count);
  [[nodiscard]] static DocumentEdit EditStatistics();
  [[nodiscard]] static DocumentEdit EditUnlocks();
  [[nodiscard]] static DocumentEdit EditPlayfab();
  [[nodiscard]] static DocumentEdit EditSessions();
  // Marks the app state for the frame's write without changing it.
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
  void OnDestroy() override;

  // Each changed document once, just before the preferences commit. The app state and the event
  // lists then ask for the disk; the settings and the saved game go with the next save.
  void WriteChanges();
  DocumentEdit EditAppState(std::string_view part);
  void SaveAppState() const;
  void AppEventsUpdated() const;
  void LocalSettingsUpdated() const;
  void LocalSavedGameUpdated() const;

  struct Changes {
    bool appState = false;
    bool settings = false;
    bool savedGame = false;
    bool events = false;
  };

  State currentState_ = State::Ready;
  Changes changed_;
  Document appState_;
  Document localSettings_;
  std::shared_ptr<GameBoard> localSavedGame_;
  AppEvents pendingGameEvents_;
  AppEvents pendingInventoryEvents_;
};

}  // namespace tarnwick
