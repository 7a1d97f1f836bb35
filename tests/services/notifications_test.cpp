#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "services/notifications/notification_manager.h"

namespace tarnwick {
namespace {

struct Listener : sigc::trackable {
  void Hear(const Notification& notification) {
    const auto* text = notification.data.As<std::string>();
    heard += text ? *text : "?";
  }
  void Leave() { NotificationManager::RemoveObserver(*this); }
  void Fail() { throw std::runtime_error("oops"); }

  std::string heard;
};

class NotificationCentre : public testing::Test {
 protected:
  static void Post(const std::string& text) {
    NotificationManager::PostNotification(nullptr, "news", &text);
  }

  std::shared_ptr<MemoryLog> log = std::make_shared<MemoryLog>();
  Runtime runtime{{.log = log}};
  Listener listener;
};

TEST_F(NotificationCentre, DeliversToThoseRegisteredWhenItWasPosted) {
  NotificationManager::AddObserver("news", listener, &Listener::Leave);
  NotificationManager::AddObserver("news", listener, &Listener::Hear);
  NotificationManager::AddObserver("news", listener, &Listener::Hear);
  Post("a");
  Post("b");
  EXPECT_EQ(listener.heard, "aa");
  EXPECT_FALSE(NotificationManager::HasObservers("news"));
}

TEST_F(NotificationCentre, GoesOnPastAFailingOrDeletedObserver) {
  auto doomed = std::make_unique<Listener>();
  NotificationManager::AddObserver("news", listener, &Listener::Fail);
  NotificationManager::AddObserver("news", listener, [&](const Notification&) { doomed.reset(); });
  NotificationManager::AddObserver("news", *doomed, &Listener::Fail);
  NotificationManager::AddObserver("news", listener, &Listener::Hear);
  const int number = 1;
  NotificationManager::PostNotification(nullptr, "news", &number);
  EXPECT_EQ(listener.heard, "?");
  EXPECT_EQ(log->Count("Exception when posting notification news: oops"), 1);
}

TEST_F(NotificationCentre, RefusesAnEmptyName) {
  NotificationManager::AddObserver("", listener, &Listener::Hear);
  NotificationManager::PostNotification(nullptr, "");
  EXPECT_EQ(listener.heard, "");
  EXPECT_TRUE(log->Contains("Null name specified for notification in AddObserver."));
  EXPECT_TRUE(log->Contains("Null name sent to PostNotification."));
}

}  // namespace
}  // namespace tarnwick
