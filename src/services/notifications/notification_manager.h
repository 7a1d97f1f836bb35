// Named announcements between parts of the game that do not know each other.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <sigc++/sigc++.h>

#include "platform/core/topic.h"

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

// What an observer of a topic is called with: its data, after its sender when the topic names one.
template <class Data, class Sender>
struct TopicObserver {
  using Signature = void(const Sender&, const Data&);
};
template <class Data>
struct TopicObserver<Data, void> {
  using Signature = void(const Data&);
};
template <>
struct TopicObserver<void, void> {
  using Signature = void();
};

template <class Call, class Data, class Sender>
concept ObserverOf =
    std::is_convertible_v<Call, std::function<typename TopicObserver<Data, Sender>::Signature>>;

namespace Notifications {
inline constexpr Topic<void> kUserProfileUpdated{"UserProfileUpdated"};
}

// A topic's type is fixed where it is declared: posting or observing it with another is a compile
// error.
class NotificationManager {
 public:
  // The registration ends with RemoveObserver, or when the observer is deleted.
  template <class Data, class Sender, ObserverOf<Data, Sender> Call>
  static void AddObserver(Topic<Data, Sender> topic, const sigc::trackable& observer, Call call) {
    AddObserver(topic.name, observer, [call = std::move(call)](const Notification& notification) {
      Deliver<Data, Sender>(notification, call);
    });
  }

  // AddObserver(CurrencyManager::kBalanceUpdatedNotification, *this, &Badge::Refresh).
  template <class Data, class Sender, class Observer, class Owner, class... Arguments>
  static void AddObserver(Topic<Data, Sender> topic, Observer& observer,
                          void (Owner::*method)(Arguments...)) {
    AddObserver(topic, observer, sigc::mem_fun(observer, method));
  }

  static void RemoveObserver(const sigc::trackable& observer);
  template <class Data, class Sender>
  static bool HasObservers(Topic<Data, Sender> topic) {
    return HasObservers(topic.name);
  }

  // Calls those registered at this moment, in order, before it returns. What one throws is logged.
  static void PostNotification(AnyPointer sender, Topic<void> topic) {
    PostNotification(sender, topic.name, nullptr);
  }
  template <class Data>
  static void PostNotification(AnyPointer sender, Topic<Data> topic,
                               const std::type_identity_t<Data>& data) {
    PostNotification(sender, topic.name, &data);
  }
  template <class Data, class Sender>
    requires(!std::is_void_v<Sender>)
  static void PostNotification(const std::type_identity_t<Sender>& sender,
                               Topic<Data, Sender> topic, const std::type_identity_t<Data>& data) {
    PostNotification(&sender, topic.name, &data);
  }

 private:
  using Callback = sigc::slot<void(const Notification&)>;

  static void AddObserver(std::string_view name, const sigc::trackable& observer,
                          const Callback& callback);
  static bool HasObservers(std::string_view name);
  static void PostNotification(AnyPointer sender, std::string_view name, AnyPointer data);

  // The types always match, unless two topics of different types were given one name.
  template <class Data, class Sender, class Call>
  static void Deliver(const Notification& notification, const Call& call) {
    if constexpr (std::is_void_v<Data>) {
      call();
    } else if constexpr (std::is_void_v<Sender>) {
      if (const Data* data = notification.data.As<Data>()) call(*data);
    } else {
      const Sender* sender = notification.sender.As<Sender>();
      const Data* data = notification.data.As<Data>();
      if (sender && data) call(*sender, *data);
    }
  }
};

}  // namespace tarnwick
