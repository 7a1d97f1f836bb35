// Takes over the settings and statistics of an earlier edition, which the platform hands in as two
// JSON texts.
#pragma once

#include <string_view>

#include <sigc++/sigc++.h>

#include "platform/engine/component.h"

namespace tarnwick {

class ConvergenceManager final : public Component {
 public:
  static sigc::signal<void()>& ManagerLoadedEvent();

  // Each stops at the first value that it cannot read; what came before stays.
  static void OnGameOptionsLoaded(std::string_view json);
  static void OnStatisticsLoaded(std::string_view json);

  static void RecordConvergenceExperience();
};

class ConvergenceBinding final : public Component {
 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace tarnwick
