// Named announcements between parts of the game that do not know each other.
#pragma once

#include <cstddef>
#include <string_view>
#include <typeinfo>
#include <utility>

#include <sigc++/sigc++.h>

namespace tarnwick {

// Points at an object of any type, or at none.
class AnyPointer {
 public:
  AnyPointer(std::nullptr_t = nullptr) {}
  template <class T>
  AnyPointer(const T* object) : object_(object), type_(&typeid(T)) {}

  // Null unless it was made from a pointer to exactly this type.
  template <class T>
  const T* As() const {
    return *type_ == typeid(T) ? static_cast<const T*>(object_) : nullptr;
  }

 private:
  const void* object_ = nullptr;
  const std::type_info* type_ = &typeid(void);
};

// Lasts for the duration of the call.
struct Notification {
  AnyPointer sender;
  std::string_view name;
  AnyPointer data;
};

namespace Notifications {
inline constexpr std::string_view kUserProfileUpdated = "UserProfileUpdated";
}

class NotificationManager {
 public:
  using Callback = sigc::slot<void(const Notification&)>;

  // The registration ends with RemoveObserver, or when the observer is deleted.
  static void AddObserver(std::string_view name, const sigc::trackable& observer,
                          const Callback& callback);

  // AddObserver("cmBalanceUpdated", *this, &Badge::Refresh), for a method that takes the
  // notification or nothing.
  template <class Observer, class Owner>
  static void AddObserver(std::string_view name, Observer& observer,
                          void (Owner::*method)(const Notification&)) {
    AddObserver(name, observer, Callback(sigc::mem_fun(observer, method)));
  }
  template <class Observer, class Owner>
  static void AddObserver(std::string_view name, Observer& observer, void (Owner::*method)()) {
    AddObserver(name, observer, Callback(sigc::hide(sigc::mem_fun(observer, method))));
  }

  static void RemoveObserver(const sigc::trackable& observer);
  static bool HasObservers(std::string_view name);

  // Calls those registered at this moment, in order, before it returns. What one throws is logged.
  static void PostNotification(AnyPointer sender, std::string_view name, AnyPointer data = nullptr);
};

}  // namespace tarnwick
