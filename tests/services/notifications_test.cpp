/*
 * Checks that posting reaches the right observers even when they leave, fail or vanish in the
 * middle of a delivery. A topic carries the type of its data, so wrong types are tested by
 * static_assert at compile time and the rest at run time through one Listener, which gathers what
 * it heard.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "services/notifications/notification_manager.h"

namespace tarnwick {
namespace {

constexpr Topic<std::string> kNews{"news"};

// Deriving from sigc::trackable lets connections to its methods end when the object is destroyed.
struct Listener : sigc::trackable {
  void Hear(const std::string& text) { heard += text; }
  // Takes away every registration of this listener, and does so while a delivery is under way.
  void Leave(const std::string& /*text*/) { NotificationManager::RemoveObserver(*this); }
  void Fail(const std::string& /*text*/) { throw std::runtime_error("oops"); }

  std::string heard;
};

// A topic's type is kept by the compiler.
template <class Data>
concept Postable =
    requires(const Data& data) { NotificationManager::PostNotification(nullptr, kNews, data); };
template <class Call>
concept Observable = requires(Listener& listener, Call call) {
  NotificationManager::AddObserver(kNews, listener, call);
};
static_assert(Postable<std::string> && !Postable<int> && !Postable<Listener>);
static_assert(Observable<void (*)(const std::string&)>);
// A callback must accept the topic's data: one for another type and one without a parameter are
// both refused.
static_assert(!Observable<void (*)(const int&)> && !Observable<void (*)()>);

class NotificationCentre : public testing::Test {
 protected:
  static void Post(const std::string& text) {
    NotificationManager::PostNotification(nullptr, kNews, text);
  }

  // The order matters: the runtime is given the log, and the listener, declared last, is destroyed
  // while the runtime still exists.
  std::shared_ptr<MemoryLog> log = std::make_shared<MemoryLog>();
  Runtime runtime{{.log = log}};
  Listener listener;
};

TEST_F(NotificationCentre, DeliversToThoseRegisteredWhenItWasPosted) {
  // Leave runs first and removes all three registrations, yet both Hears still get "a", because
  // the delivery was settled when it was posted. Nobody is left for "b".
  NotificationManager::AddObserver(kNews, listener, &Listener::Leave);
  NotificationManager::AddObserver(kNews, listener, &Listener::Hear);
  NotificationManager::AddObserver(kNews, listener, &Listener::Hear);
  Post("a");
  Post("b");
  EXPECT_EQ(listener.heard, "aa");
  EXPECT_FALSE(NotificationManager::HasObservers(kNews));
}

TEST_F(NotificationCentre, GoesOnPastAFailingOrDeletedObserver) {
  auto doomed = std::make_unique<Listener>();
  NotificationManager::AddObserver(kNews, listener, &Listener::Fail);
  NotificationManager::AddObserver(kNews, listener, [&](const std::string&) { doomed.reset(); });
  // The observer before this one deletes it, so its Fail must not run; a count of 2 in the log
  // would show that it did.
  NotificationManager::AddObserver(kNews, *doomed, &Listener::Fail);
  NotificationManager::AddObserver(kNews, listener, &Listener::Hear);
  Post("?");
  EXPECT_EQ(listener.heard, "?");
  EXPECT_EQ(log->Count("Exception when posting notification news: oops"), 1);
}

TEST_F(NotificationCentre, RefusesAnEmptyName) {
  // A topic without data: its observer takes no argument and posting needs none.
  constexpr Topic<void> kNameless{""};
  NotificationManager::AddObserver(kNameless, listener, [&] { listener.heard += "!"; });
  NotificationManager::PostNotification(nullptr, kNameless);
  EXPECT_EQ(listener.heard, "");
  EXPECT_TRUE(log->Contains("Null name specified for notification in AddObserver."));
  EXPECT_TRUE(log->Contains("Null name sent to PostNotification."));
}

}  // namespace
}  // namespace tarnwick
