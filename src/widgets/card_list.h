// The row of menu cards that scrolls sideways, on every option screen and store page.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "widgets/main_menu_card.h"

namespace tarnwick {

class CardList final : public Component {
 public:
  // The room that one big card takes.
  static constexpr float kCardPitch = 450;

  enum class Snapping { None, ToEnds };

  // Where the list glides once a drag has ended and it has slowed down. Positions run from 0 to 1.
  struct SnapRule {
    float (*target)(float position);
    float secondsForWholeList;
    float longestSeconds;
  };

  struct Cards {
    std::vector<View> big;
    // Paired in order into dual cards, which go after the big ones.
    std::vector<View> small;
    // But the first dual card goes to this index, if there are that many big cards.
    std::size_t firstDualIndex = std::numeric_limits<std::size_t>::max();
    // If given, the small one completes an odd number of small cards. Otherwise the big one, if
    // given, ends the list.
    std::function<View()> smallPromotion;
    std::function<View()> bigPromotion;
  };

  // As wide as its parent.
  static View Create(Snapping snapping);

  // For a list that was created without snapping.
  void SnapBy(const SnapRule& rule);
  // Replaces the cards and keeps the scroll position.
  void Show(Cards cards);
  void Append(View card);
  // A dual card counts as one.
  std::size_t Count() const { return content_->Children().size(); }
  // The list is as wide as its cards need, and this much more.
  void SetExtraWidth(float width);
  ScrollView& GetScrollView() const { return *scroll_; }

 private:
  void DragEnded(SnapRule rule) { StartRoutine(Snap(rule)); }
  Routine Snap(SnapRule rule);

  Handle<ScrollView> scroll_;
  Handle<Node> content_;
};

}  // namespace tarnwick
