// The economy on the real services and engine, with doubles all round and no screens of the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "services/build/system_info.h"
#include "support/doubles/outside_doubles.h"
#include "support/headless/headless.h"

namespace tarnwick {

class EconomyTest : public testing::Test {
 protected:
  void SetUp() override { Start(); }

  // Starts the game, or starts it again on the same device, and ends on an empty scene.
  void Start();
  // Another device, which reaches the same backend.
  void MoveToNewDevice();
  // Starts again with this text as the table, or without the table.
  void UseTable(const std::string& path, std::optional<std::string> text);
  void ShowScene(const Engine::SceneBuilder& build);
  // Runs until no answer is on its way.
  void Settle();

  int Events(std::string_view name) const { return outside->cloud.EventCount(name); }
  bool Logged(std::string_view fragment) const { return game->GetLog().Contains(fragment); }
  // What the backend has yet to hear of that currency.
  static std::int64_t Pending(std::string_view code);

  Headless::Device device;
  OutsideWorld world;
  PlatformType platform = PlatformType::Windows;
  // Scripts the doubles of a run before its first scene.
  std::function<void(OutsideDoubles&)> beforeStart;
  std::unique_ptr<Headless> game;
  OutsideDoubles* outside = nullptr;
};

class NotificationCounter : public sigc::trackable {
 public:
  explicit NotificationCounter(std::string_view name);

  // Since the last call.
  int Take() { return std::exchange(count_, 0); }

 private:
  int count_ = 0;
};

}  // namespace tarnwick
