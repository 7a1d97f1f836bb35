/*
 * Keeps the player's settings, app state, saved game and unsent events in memory and writes them
 * to the preferences. OnCreate loads everything; after that, setters change the memory and raise a
 * mark in changed_, and WriteChanges writes the marked parts when the engine commits or the store
 * is destroyed. The static methods work on the one shared instance. Those that test IsReady can be
 * called without it; the others need it to exist.
 */
#include "services/storage/storage_manager.h"

#include <exception>
#include <string>
#include <utility>

#include "cardgame/rules/board_json.h"
#include "cardgame/rules/game_board.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/engine/engine.h"
#include "platform/engine/node.h"
#include "services/notifications/notification_manager.h"
#include "services/storage/packed_text.h"
#include "services/storage/storage_host.h"
#include "services/storage/stored_moment.h"

namespace tarnwick {
namespace {

constexpr std::string_view kSettingsKey = "localSettings";
constexpr std::string_view kSavedGameKey = "localSavedGame";
constexpr std::string_view kGameEventsKey = "pendingGameEvents";
constexpr std::string_view kInventoryEventsKey = "pendingInventoryEvents";
constexpr std::string_view kFlagsKey = "flags";
constexpr std::size_t kEventsWorthFlushing = 10;

// What `read` makes of the preference's text; `fallback` when there is none or it is damaged.
template <class T, class Read>
T Load(std::string_view key, T fallback, Read read) {
  const std::string text = Prefs().GetString(key);
  if (text.empty()) return fallback;
  try {
    return read(text);
  } catch (const std::exception& error) {
    Log::Error("Could not read {}: {}", key, error.what());
    return fallback;
  }
}

Document LoadDocument(std::string_view key, Document fallback) {
  return Load(key, std::move(fallback), [](const std::string& text) {
    const StoredValue value = StoredValue::FromJson(text);
    // Thrown to be caught by Load, which logs it and returns the fallback.
    if (!value.IsMap()) throw DataError("it is not a map");
    return value.Map();
  });
}

Document DefaultSettings() {
  Document settings;
  for (const char* key : {"sessions", "statistics", "unlocks"}) settings.Child(key);
  return settings;
}

std::shared_ptr<GameBoard> LoadSavedGame() {
  return Load(kSavedGameKey, std::shared_ptr<GameBoard>(),
              [](const std::string& text) { return BoardFromJson(UnZip(text)); });
}

StorageManager::AppEvents LoadEvents(std::string_view key, std::string_view kind) {
  // A stored null gives a warning and an empty list. Anything else that is not a list, or an event
  // whose reading throws, gives up the whole list rather than one entry.
  return Load(key, StorageManager::AppEvents(), [kind](const std::string& text) {
    const StoredValue stored = StoredValue::FromJson(text);
    if (!stored.HasValue()) {
      Log::Warning("Have to fix up pending {} Events", kind);
    } else if (!stored.IsList()) {
      throw DataError("it is not a list");
    }
    StorageManager::AppEvents events;
    for (const StoredValue& event : stored.List()) {
      events.push_back(AppEvent::FromProperties(event.Map().Get("properties").Map()));
    }
    return events;
  });
}

// Each event is stored as a map with its data under "properties", the shape LoadEvents expects.
void StoreEvents(std::string_view key, const StorageManager::AppEvents& events) {
  StoredList stored;
  for (const AppEvent::Ptr& event : events) {
    Document record;
    record.Set("properties", event->Properties());
    stored.emplace_back(std::move(record));
  }
  Prefs().SetString(key, events.empty() ? "" : StoredValue(std::move(stored)).ToJson());
}

}  // namespace

StorageManager& StorageManager::Shared() { return *SharedInstance<StorageManager>(); }

bool StorageManager::IsReady() { return static_cast<bool>(SharedInstance<StorageManager>()); }

StorageManager::State StorageManager::CurrentState() { return Shared().currentState_; }

void StorageManager::OnCreate() {
  // A second store loads nothing and does not connect to the commit. The setters mark the shared
  // instance, so the second one has nothing to write when it is destroyed.
  if (IsReady()) return;
  PublishInstance();

  pendingGameEvents_ = LoadEvents(kGameEventsKey, "Game");
  pendingInventoryEvents_ = LoadEvents(kInventoryEventsKey, "Inventory");
  appState_ = LoadDocument(LOCAL_APP_STATE_KEY, {});
  localSavedGame_ = LoadSavedGame();
  localSettings_ = LoadDocument(kSettingsKey, DefaultSettings());
  GetEngine().Committing.connect(sigc::mem_fun(*this, &StorageManager::WriteChanges));
  // Comes last, so that listeners find every part loaded.
  NotificationManager::PostNotification(this, INITIALIZED_NOTIFICATION);
}

// Quitting destroys the store before the last commit.
void StorageManager::OnDestroy() { WriteChanges(); }

void StorageManager::WriteChanges() {
  // The marks are taken and cleared before writing, so one raised during a write is kept for the
  // next commit.
  const Changes changed = std::exchange(changed_, {});
  if (changed.settings) LocalSettingsUpdated();
  if (changed.savedGame) LocalSavedGameUpdated();
  if (changed.appState) SaveAppState();
  if (changed.events) AppEventsUpdated();
}

// Returns a copy, which stays valid when the setting is changed later.
StoredValue StorageManager::LocalValue(std::string_view name) {
  return IsReady() ? Shared().localSettings_.Get(name) : StoredValue();
}

void StorageManager::SetLocalValue(std::string_view name, StoredValue value) {
  if (!IsReady()) return;
  Shared().localSettings_.Set(name, std::move(value));
  Shared().changed_.settings = true;
}

std::optional<Moment> StorageManager::LocalMoment(std::string_view name) {
  return MomentFromText(LocalValue(name).Text().value_or(""));
}

void StorageManager::SetLocalMoment(std::string_view name, Moment moment) {
  SetLocalValue(name, MomentToText(moment));
}

Document StorageManager::LocalFlags() { return LocalValue(kFlagsKey).Map(); }

bool StorageManager::LocalFlag(std::string_view name) {
  // Reads through references and so avoids the copy of all flags that LocalFlags makes. A missing
  // flag, or one that is not a bool, is false.
  return IsReady() && Shared().localSettings_.Get(kFlagsKey).Map().Get(name).Bool().value_or(false);
}

void StorageManager::SetLocalFlag(std::string_view name, bool value) {
  // The flags are one map under one setting: it is copied, changed and put back whole, which also
  // marks the settings. Before the store is ready, the change is dropped.
  Document flags = LocalFlags();
  flags.Set(name, value);
  SetLocalValue(kFlagsKey, std::move(flags));
}

void StorageManager::LocalSettingsUpdated() const {
  // Emptied settings are written as empty text, so the next start loads DefaultSettings.
  Prefs().SetString(kSettingsKey,
                    localSettings_.IsEmpty() ? "" : StoredValue(localSettings_).ToJson());
}

// Child adds the part if it is missing, so even this reading can change the app state, though it
// raises no mark. The reference ends when ResetGameProgress clears the app state.
const Document& StorageManager::StatisticsObject() {
  return Shared().appState_.Child("statistics");
}

const Document& StorageManager::UnlocksObject() { return Shared().appState_.Child("unlocks"); }

const Document& StorageManager::PlayfabObject() { return Shared().appState_.Child("playfab"); }

const Document& StorageManager::SessionsObject() { return Shared().appState_.Child("sessions"); }

DocumentEdit StorageManager::EditStatistics() { return Shared().EditAppState("statistics"); }

DocumentEdit StorageManager::EditUnlocks() { return Shared().EditAppState("unlocks"); }

DocumentEdit StorageManager::EditPlayfab() { return Shared().EditAppState("playfab"); }

DocumentEdit StorageManager::EditSessions() { return Shared().EditAppState("sessions"); }

// The edit gets the part together with the app state's mark, so callers change the map without
// calling AppStateUpdated themselves.
DocumentEdit StorageManager::EditAppState(std::string_view part) {
  return {appState_.Child(part), changed_.appState};
}

void StorageManager::AppStateUpdated() { Shared().changed_.appState = true; }

// Writes and saves at once, whatever the marks say.
void StorageManager::SaveAppState() const {
  Prefs().SetString(LOCAL_APP_STATE_KEY, StoredValue(appState_).ToJson());
  Prefs().Save();
}

void StorageManager::SaveGame(std::shared_ptr<GameBoard> board) {
  // A finished game cannot be resumed, so saving one clears the saved game.
  if (board && board->Stage() == GameStage::GameOver) board.reset();
  // The board is shared, not copied, and becomes text only at the commit. Moves made on it before
  // then are included; later ones need another SaveGame to be written.
  Shared().localSavedGame_ = std::move(board);
  Shared().changed_.savedGame = true;
}

void StorageManager::ClearSavedGame() { SaveGame(nullptr); }

std::shared_ptr<GameBoard> StorageManager::SavedGame() {
  return IsReady() ? Shared().localSavedGame_ : nullptr;
}

void StorageManager::LocalSavedGameUpdated() const {
  // The date must be set before BoardToJson runs, or the text would carry the previous one.
  if (localSavedGame_) localSavedGame_->SetLastSavedDate(Now());
  Prefs().SetString(kSavedGameKey, localSavedGame_ ? Zip(BoardToJson(*localSavedGame_)) : "");
}

void StorageManager::AddAppEvent(AppEvent::Ptr event) {
  StorageManager& self = Shared();
  // The type is read before the event is moved into its list. Unlocks go to the inventory events,
  // everything else to the game events.
  const bool isUnlock = event->Type() == UnlockEvent::TYPE;
  (isUnlock ? self.pendingInventoryEvents_ : self.pendingGameEvents_).push_back(std::move(event));
  self.changed_.events = true;
}

void StorageManager::RemoveAppEvents(const std::function<bool(const AppEvent&)>& filter) {
  for (AppEvents* events : {&Shared().pendingGameEvents_, &Shared().pendingInventoryEvents_}) {
    // Walks a copy, because erasing from the list itself would invalidate the loop. The copy also
    // keeps each event alive while it is being removed.
    for (const AppEvent::Ptr& event : AppEvents(*events)) {
      if (!filter(*event)) continue;
      Log::Info("Removing app event: {}", event->Type());
      std::erase(*events, event);
    }
  }
}

const StorageManager::AppEvents& StorageManager::PendingGameEvents() {
  return Shared().pendingGameEvents_;
}

const StorageManager::AppEvents& StorageManager::PendingInventoryEvents() {
  return Shared().pendingInventoryEvents_;
}

void StorageManager::ClearPendingGameEvents() {
  Shared().pendingGameEvents_.clear();
  Shared().changed_.events = true;
}

void StorageManager::ClearPendingInventoryEvents() {
  Shared().pendingInventoryEvents_.clear();
  Shared().changed_.events = true;
}

void StorageManager::FlushPendingEvents(bool force) {
  // IsReady is tested first, since CurrentState needs the instance. While an upload is under way
  // the state is not Ready, so a second one cannot start.
  if (!IsReady() || !Service<StorageHost>().IsLoggedIn() || CurrentState() != State::Ready) return;
  const std::size_t count = PendingGameEvents().size() + PendingInventoryEvents().size();
  // 6 game events and 3 inventory events wait; one more sends them all. Force skips this test
  // only, not the login or the state, and publishes even when nothing is pending.
  if (!force && count < kEventsWorthFlushing) return;
  // Set before publishing, so that a flush called from within PublishPendingEvents returns at
  // once.
  Shared().currentState_ = State::Uploading;
  Service<StorageHost>().PublishPendingEvents();
}

void StorageManager::AppEventsUpdated() const {
  StoreEvents(kGameEventsKey, pendingGameEvents_);
  StoreEvents(kInventoryEventsKey, pendingInventoryEvents_);
  Prefs().Save();
}

// Unlocks are emptied and saved immediately, while the settings and the saved game are written at
// the next commit. Pending events are left as they are.
void StorageManager::ResetGameProgress() {
  StorageManager& self = Shared();
  self.appState_.Child("unlocks").Clear();
  self.SaveAppState();
  // The rest of the emptied app state waits for its next write.
  self.appState_.Clear();
  self.localSettings_.Clear();
  self.changed_.settings = true;
  ClearSavedGame();
}

// Reads straight from the preferences and needs no instance. Missing or damaged data gives a map
// that says only that it is no cloud backup.
Document StorageManager::FormerGameState() {
  Document fallback;
  fallback.Set("isCloudBackup", false);
  return LoadDocument("GameState", std::move(fallback));
}

}  // namespace tarnwick
