// Reminders shown by the device while the game is closed. The game schedules none.
#pragma once

#include <string_view>

namespace tarnwick {

class LocalNotificationManager {
 public:
  static void InitializeNotifications() {}
  static void ClearNotifications() {}
  static void SetupNotification(double /*seconds*/, std::string_view /*body*/,
                                std::string_view /*action*/) {}
  static void EnableNotifications(bool /*enabled*/) {}
};

}  // namespace tarnwick
