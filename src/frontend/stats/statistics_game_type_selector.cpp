/*
 * Shows the variants as a wheel of cards with the current one in the middle, and moves on by one
 * at each tap. SlotOf turns a card's index into a slot, which gives its place, size and opacity.
 * MoveToIndex puts the cards there at once; HandleCycle marks them as moving, and the fixed
 * updates then ease them along until all are at rest.
 */
#include "frontend/stats/statistics_game_type_selector.h"

#include <algorithm>
#include <cmath>

#include "platform/core/enums.h"
#include "platform/engine/engine.h"
#include "widgets/buttons.h"
#include "widgets/main_menu_card.h"

namespace tarnwick {
namespace {

struct Slot {
  // A share of the selector's height.
  float y;
  float scale;
  float opacity;
  // How quickly a card approaches it, per second, and how much quicker its position does.
  float rate;
  // Multiplies the rate for the position alone: a card bound for the bottom moves at 10 * 2.5 = 25
  // but fades at 10.
  float haste = 1;
};

constexpr float kFaint = 0.25f;
constexpr std::size_t kMid = 1;
// The top, the middle, the bottom, and two behind the middle.
constexpr std::array<Slot, 5> kSlots{{{0.18f, 0.75f, kFaint, 15},
                                      {0, 1, 1, 15, 0.5f},
                                      {-0.18f, 0.75f, kFaint, 10, 2.5f},
                                      {0, 0.75f, kFaint, 10},
                                      {0, 0.75f, kFaint, 10}}};
constexpr std::array<std::size_t, 5> kBackToFront{4, 3, 2, 0, kMid};
constexpr float kRestingStep = 0.05f;

// Held to 1 at most, so that a long step cannot carry a card past its slot.
float ShareOfStep(float rate) { return std::clamp(rate * kFixedStep, 0.0f, 1.0f); }

}  // namespace

View StatisticsGameTypeSelector::Create() {
  View view = View("VariantSelector")
                  .Size(SizeOf(CardSize::Small).x, 760)
                  .With<StatisticsGameTypeSelector>();
  auto& selector = view.First<StatisticsGameTypeSelector>();
  for (const std::size_t slot : kBackToFront) {
    selector.boxes_.at(slot) = view.GetNode().AddChild("Slot");
  }
  for (const GameVariant variant : Enums::Values<GameVariant>()) {
    const Presentation shown = PresentationOf(variant);
    // Every card starts in the last box and gets its real slot from MoveToIndex, which has to be
    // called before the selector is of use.
    selector.cards_.push_back({selector.boxes_.back()->Add(
        CardBody(CardSize::Small, shown.color).Holding(CardFace(CardSize::Small, shown)))});
  }
  return std::move(view).OnTap(WithTapSound(selector.On(&StatisticsGameTypeSelector::HandleCycle)));
}

// With five slots and current_ at 2, card 2 gets (2 + 1 + 5 - 2) % 5 = 1, the middle, card 3 the
// top and card 1 the bottom. Adding kSlotCount first keeps the unsigned difference from wrapping.
std::size_t StatisticsGameTypeSelector::SlotOf(std::size_t card) const {
  return (current_ + kMid + kSlotCount - card) % kSlotCount;
}

Vec2 StatisticsGameTypeSelector::PositionOf(std::size_t slot) const {
  return {0, kSlots.at(slot).y * GetNode().Size().y};
}

void StatisticsGameTypeSelector::MoveToIndex(GameVariant variant) {
  current_ = static_cast<std::size_t>(variant);
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    cards_[index].slot = SlotOf(index);
    Place(cards_[index]);
  }
  GameTypeChanged(variant);
}

void StatisticsGameTypeSelector::HandleCycle() {
  current_ = (current_ + 1) % cards_.size();
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    Card& card = cards_[index];
    // On a quick second tap, a card still on its way jumps to the end of its first move before it
    // gets a new slot.
    if (card.moving) Place(card);
    card.slot = SlotOf(index);
    card.moving = true;
  }
  GetEngine().AwaitStep();
  GameTypeChanged(Current());
}

void StatisticsGameTypeSelector::Place(Card& card) const {
  const Slot& slot = kSlots.at(card.slot);
  card.moving = false;
  card.node->SetOpacity(slot.opacity);
  card.node->SetScale(slot.scale);
  card.node->SetPosition(PositionOf(card.slot));
  card.node->SetParent(*boxes_.at(card.slot));
}

void StatisticsGameTypeSelector::OnFixedUpdate() {
  for (Card& card : cards_) {
    if (card.moving) Step(card);
  }
  // Another step is requested only while a card is moving, so the requests end when the wheel
  // rests.
  if (std::ranges::any_of(cards_, &Card::moving)) GetEngine().AwaitStep();
}

void StatisticsGameTypeSelector::Step(Card& card) const {
  const Slot& slot = kSlots.at(card.slot);
  Node& node = *card.node;
  Node& front = *boxes_[kMid];
  // A card bound for the middle comes to the front once it is more than faint. Starting at 0.25,
  // it stays in its old box for the first step.
  if (card.slot == kMid && node.Opacity() > kFaint && node.Parent() != &front) {
    node.SetParent(front);
  }
  node.SetScale(Lerp(node.Scale(), Vec2(slot.scale), ShareOfStep(slot.rate)));
  node.SetOpacity(std::lerp(node.Opacity(), slot.opacity, ShareOfStep(slot.rate)));
  const Vec2 step = (PositionOf(card.slot) - node.Position()) * ShareOfStep(slot.rate * slot.haste);
  node.SetPosition(node.Position() + step);
  // Each step covers a share of what is left and would never quite arrive, so Place sets the exact
  // values once the step is below 0.05 both ways.
  if (std::abs(step.x) < kRestingStep && std::abs(step.y) < kRestingStep) Place(card);
}

}  // namespace tarnwick
