// Records of what happened in the game, which can wait in storage until they are published.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "cardgame/rules/game_configuration.h"
#include "platform/core/clock.h"
#include "services/storage/document.h"
#include "services/storage/statistic_names.h"
#include "services/storage/unlock_type.h"

namespace tarnwick {

// Whatever builds an event from a map throws DataError when the map does not describe one.
class AppEvent {
 public:
  using Ptr = std::shared_ptr<const AppEvent>;

  virtual ~AppEvent() = default;

  // From the published form of a game or session event; null for any other type.
  static Ptr FromDictionary(const Document& map);
  // From the stored form of any event.
  static Ptr FromProperties(const Document& properties);

  std::string Type() const;
  const Document& Properties() const { return properties_; }
  virtual Document ToDictionary() const = 0;

 protected:
  explicit AppEvent(std::string_view type);

  Document properties_;
};

class GameEvent final : public AppEvent {
 public:
  static constexpr std::string_view TYPE = "Game";

  GameEvent(GameVariant gameMode, Difficulty difficulty, StatisticType statisticType,
            int value = 1);
  explicit GameEvent(const Document& map);

  static std::string CreateKey(GameVariant gameMode, Difficulty difficulty,
                               StatisticType statisticType);

  Document ToDictionary() const override;

 private:
  void Fill(GameVariant gameMode, Difficulty difficulty, StatisticType statisticType, int value);
};

class SessionEvent final : public AppEvent {
 public:
  static constexpr std::string_view TYPE = "Session";

  explicit SessionEvent(std::int64_t count = 1, Moment date = Now());
  explicit SessionEvent(const Document& map);

  Document ToDictionary() const override;
};

class UnlockEvent final : public AppEvent {
 public:
  static constexpr std::string_view TYPE = "Unlock";

  explicit UnlockEvent(UnlockType unlock);
  explicit UnlockEvent(const Document& map);

  Document ToDictionary() const override;
};

}  // namespace tarnwick
