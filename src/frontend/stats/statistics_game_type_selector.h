// A wheel of the five variants' cards, which a tap turns to the next.
#pragma once

#include <array>
#include <vector>

#include <sigc++/sigc++.h>

#include "cardgame/rules/game_configuration.h"
#include "platform/engine/ui/view.h"

namespace tarnwick {

class StatisticsGameTypeSelector final : public Component {
 public:
  static View Create();

  GameVariant Current() const { return static_cast<GameVariant>(current_); }
  // Places every card at once.
  void MoveToIndex(GameVariant variant);
  void HandleCycle();

  sigc::signal<void(GameVariant)> GameTypeChanged;

 private:
  static constexpr std::size_t kSlotCount = 5;

  struct Card {
    Handle<Node> node;
    std::size_t slot = 0;
    bool moving = false;
  };

  void OnStart() override { MoveToIndex(Current()); }
  void OnFixedUpdate() override;

  std::size_t SlotOf(std::size_t card) const;
  Vec2 PositionOf(std::size_t slot) const;
  void Place(Card& card) const;
  void Step(Card& card) const;

  std::size_t current_ = 0;
  // Which box holds a card decides what it covers.
  std::array<Handle<Node>, kSlotCount> boxes_;
  std::vector<Card> cards_;
};

}  // namespace tarnwick
