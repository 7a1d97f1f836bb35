/*
 * Keeps, for each name, the callbacks to run when that name is posted, in state held by
 * RuntimeState. Deleting an observer empties its slot but leaves the registration in its list.
 * Adding, removing or asking for observers sweeps those leftovers out; posting does not.
 */
#include "services/notifications/notification_manager.h"

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace tarnwick {
namespace {

struct Registration {
  const sigc::trackable* observer;
  // Empty once the observer has been deleted.
  sigc::slot<void(const Notification&)> callback;
};

struct Registry {
  std::map<std::string, std::vector<Registration>, std::less<>> byName;
};

auto& Registrations() { return RuntimeState<Registry>().byName; }

// Those of deleted observers go too.
void Drop(const sigc::trackable* observer) {
  for (auto& [name, list] : Registrations()) {
    std::erase_if(list, [observer](const Registration& registration) {
      return registration.observer == observer || registration.callback.empty();
    });
  }
  // A name whose last registration went is erased too, which lets HasObservers answer by looking
  // for the name alone.
  std::erase_if(Registrations(), [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace

void NotificationManager::AddObserver(std::string_view name, const sigc::trackable& observer,
                                      const Callback& callback) {
  if (name.empty()) {
    Log::Info("Null name specified for notification in AddObserver.");
    return;
  }
  // Registrations are made from references, so null matches none of them and only the emptied ones
  // go.
  Drop(nullptr);
  const auto call = [callback](const Notification& notification) { callback(notification); };
  Registrations()[std::string(name)].push_back({&observer, sigc::track_object(call, observer)});
}

void NotificationManager::RemoveObserver(const sigc::trackable& observer) { Drop(&observer); }

bool NotificationManager::HasObservers(std::string_view name) {
  Drop(nullptr);
  return Registrations().contains(name);
}

void NotificationManager::PostNotification(AnyPointer sender, std::string_view name,
                                           AnyPointer data) {
  if (name.empty()) {
    Log::Error("Null name sent to PostNotification.");
    return;
  }
  const auto found = Registrations().find(name);
  if (found == Registrations().end()) return;

  // A callback may add or remove observers, which changes the stored list, so the loop runs over a
  // copy. An observer removed meanwhile is still called; for one deleted meanwhile, the copied
  // slot is empty too and does nothing.
  const std::vector<Registration> snapshot = found->second;
  for (const Registration& registration : snapshot) {
    try {
      registration.callback({sender, name, data});
    } catch (const std::exception& error) {
      Log::Error("Exception when posting notification {}: {}", name, error.what());
    }
  }
}

}  // namespace tarnwick
