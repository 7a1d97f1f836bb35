/*
 * Builds a sideways scrolling row of cards, fills it and can glide it to a resting place after a
 * drag. Create sets up the scroll view and the two handles that the other methods dereference, so
 * a list has to come from there. Show settles the order of big, small and promotional cards before
 * it touches the row. Snapping is a routine that the end of a drag starts, and that a new drag or
 * a turn of the wheel stops.
 */
#include "widgets/card_list.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

constexpr float kEndMargin = 54;
// Room above and below the cards, so that clipping spares their shadows and their pulsing.
constexpr float kHeadroom = 40;
constexpr float kSnapBelowSpeed = 250;
constexpr CardList::SnapRule kToEnds{
    .target = [](float position) { return position > 0.5f ? 1.0f : 0.0f; },
    .secondsForWholeList = 0.5f,
    .longestSeconds = 0.2f};

std::vector<View> Paired(std::vector<View> small) {
  std::vector<View> duals;
  for (std::size_t index = 0; index < small.size(); ++index) {
    if (index % 2 == 0) duals.push_back(DualMenuCard::Create());
    // Cards at even indexes open a new dual card and those at odd ones complete it, so five small
    // cards give three duals, the last with its lower half empty.
    duals.back().First<DualMenuCard>().AddCard(std::move(small[index]));
  }
  return duals;
}

}  // namespace

View CardList::Create(Snapping snapping) {
  const Vec2 card = SizeOf(CardSize::Big);
  // The gap is what the pitch leaves beside a card: 450 - 420 = 30.
  View view = Scroll(Axis::Horizontal, Row().Gap(kCardPitch - card.x))
                  .Named("CardList")
                  .FillWidth()
                  .Height(card.y + 2 * kHeadroom)
                  .With<CardList>();
  auto& list = view.First<CardList>();
  list.scroll_ = view.First<ScrollView>();
  list.content_ = list.scroll_->Content();
  list.SetExtraWidth(0);
  if (snapping == Snapping::ToEnds) list.SnapBy(kToEnds);
  return view;
}

void CardList::SnapBy(const SnapRule& rule) {
  scroll_->DragEnded.connect(On(&CardList::DragEnded, rule));
  // A glide sets the position on every frame, so left running it would fight the player's finger
  // or wheel.
  scroll_->DragBegan.connect(On(&CardList::StopAllRoutines));
  scroll_->WheelTurned.connect(On(&CardList::StopAllRoutines));
}

void CardList::Show(Cards cards) {
  // Decided before the promotion is added, since that makes the count even and the big promotion
  // below still depends on the answer.
  const bool completesSmall = cards.small.size() % 2 == 1 && cards.smallPromotion;
  if (completesSmall) cards.small.push_back(cards.smallPromotion());
  std::size_t index = cards.firstDualIndex;
  for (View& dual : Paired(std::move(cards.small))) {
    // Only the first dual card uses the requested index, cut to the number of big cards; the later
    // ones go to the end. With three big cards, two duals and index 1, the row becomes big, dual,
    // big, big, dual.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, cards.big.size()));
    cards.big.insert(cards.big.begin() + place, std::move(dual));
    index = cards.big.size();
  }
  if (!completesSmall && cards.bigPromotion) cards.big.push_back(cards.bigPromotion());

  content_->DestroyChildren();
  for (View& card : cards.big) Append(std::move(card));
}

void CardList::Append(View card) { content_->Add(std::move(card)); }

void CardList::SetExtraWidth(float width) {
  content_->Get<Stack>()->padding = Insets::Symmetric(kEndMargin + width / 2, 0);
}

Routine CardList::Snap(SnapRule rule) {
  while (std::abs(scroll_->Velocity()) > kSnapBelowSpeed) co_await NextFrame();
  // Read only after the list has slowed down, because it moves on during the wait above.
  const float from = scroll_->NormalizedPosition();
  const float target = rule.target(from);
  // The time grows with the distance up to a limit. Under kToEnds, 0.7 glides to 1 in 0.3 * 0.5 =
  // 0.15 seconds, while 0.5 goes to 0 in 0.2 instead of 0.25.
  const float duration =
      std::min(std::abs(target - from) * rule.secondsForWholeList, rule.longestSeconds);
  // Starts one frame in, so the first step already moves the list. A duration of zero skips the
  // loop, and with it the division.
  for (float elapsed = GetEngine().FrameTime(); elapsed < duration;
       elapsed += GetEngine().FrameTime()) {
    scroll_->SetNormalizedPosition(std::lerp(from, target, elapsed / duration));
    co_await NextFrame();
  }
  // The loop ends short of the full duration, so this puts the list exactly on its target.
  scroll_->SetNormalizedPosition(target);
}

}  // namespace tarnwick
