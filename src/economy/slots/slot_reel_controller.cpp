/*
 * Runs one reel from its loaded symbols to the reported win. LoadSlotReel fills the slots,
 * PrepSpin works out how many moves bring the target to the middle row, and OnFixedUpdate steps
 * the slots until none has moves left. A slot that leaves the bottom re-enters above the top with
 * the next symbol, so neighbouring rows hold consecutive symbols and the moves can be reckoned in
 * advance. LoadSlotReel has to come before PrepSpin, which divides by the number of symbols.
 */
#include "economy/slots/slot_reel_controller.h"

#include <algorithm>

#include "platform/core/enums.h"
#include "platform/engine/audio_player.h"
#include "platform/engine/engine.h"
#include "services/storage/settings_access_layer.h"
#include "uikit/bouncer.h"

namespace tarnwick {
namespace {

constexpr int kWinRow = 2;
// The last move but one goes this much too far, so that the last settles back up.
constexpr float kNudge = 250;
constexpr float kDoneDelay = 0.6f;

// Row 2 is the origin, so row 0 lies at -384 and row 4 at 384. Shunt also asks for row 5, at 576,
// where a returning slot starts.
Vec2 RowPosition(int row) {
  return {0, SlotReelController::kRowHeight * static_cast<float>(row - kWinRow)};
}

}  // namespace

std::string PictureOf(const SlotItem& item) {
  if (item.type == SlotItemType::None) return "Slots/None";
  if (item.type != SlotItemType::Multiplier) {
    return fmt::format("Slots/{}{}", Enums::Name(item.type), item.size + 1);
  }
  // These pictures read 2, 3 and 5, and a halved multiplier has to show what it has become.
  if (item.quantity < 2) return "Slots/None";
  // Quantity 2 takes picture 1, 3 and 4 take picture 2, and 5 upwards takes picture 3.
  return fmt::format("Slots/Multiplier{}", item.quantity < 3 ? 1 : item.quantity < 5 ? 2 : 3);
}

View SlotItemController::Create(const SlotItem& item) {
  View view = Picture(Sprite())
                  .Size(SlotReelController::kRowHeight - 20)
                  .With<SlotItemController>()
                  .With<AudioPlayer>("Sounds/SlotLand");
  auto& symbol = view.First<SlotItemController>();
  symbol.iconImage_ = view.First<Image>();
  symbol.LoadItem(item);
  return view;
}

void SlotItemController::LoadItem(const SlotItem& item) { iconImage_->SetSprite(PictureOf(item)); }

void SlotItemController::ItemLanded() {
  if (SettingsAccessLayer::GetPlaySounds()) GetNode().Get<AudioPlayer>()->Play();
  GetNode().AddComponent<Bouncer>(
      Bouncer::Settings{.bounceMax = {-4, -4}, .bounceSpeed = 0.04f, .burstBounce = true});
}

View SlotReelController::Create() {
  View view = View("Reel").With<SlotReelController>();
  for (SlotReelSlot& slot : view.First<SlotReelController>().slots_) {
    slot.objSlot = view.GetNode().AddChild("Slot");
  }
  return view;
}

void SlotReelController::LoadSlotReel(const SlotReel& reel) {
  for (const auto& item : std::exchange(items_, {})) item->GetNode().Destroy();
  for (const SlotItem& item : reel.items) {
    items_.emplace_back(
        GetNode().Add(SlotItemController::Create(item).Hidden()).Get<SlotItemController>());
  }
  winTarget_ = reel.targetIndex;
  winResult_ = -1;
  // One before the start, so that the first AssignNextItem wraps to symbol 0.
  index_ = static_cast<int>(items_.size()) - 1;
  for (int row = 0; row < kSlotRows; ++row) {
    SlotReelSlot& slot = slots_.at(row);
    slot.target = row;
    slot.objSlot->SetPosition(RowPosition(row));
    AssignNextItem(slot);
  }
}

int SlotReelController::PrepSpin(int spinAmount, float spinSpeed) {
  const int count = static_cast<int>(items_.size());
  // With 10 symbols, symbol 2 in the middle, 20 moves asked for and target 5, those moves would
  // reach (20 + 2) % 10 = 2, so 3 more make 23. Adding `count` below keeps the remainder from
  // going negative when the target has the lower index.
  const int reached =
      (spinAmount + std::ranges::find(slots_, kWinRow, &SlotReelSlot::target)->id) % count;
  const int moves = spinAmount + (winTarget_ - reached + count) % count;
  for (SlotReelSlot& slot : slots_) {
    slot.moveCount = moves;
    Shunt(slot);
  }
  spinSpeed_ = spinSpeed;
  spinning_ = true;
  AwaitSteps();
  return moves;
}

void SlotReelController::OnFixedUpdate() {
  if (!spinning_) return;
  for (SlotReelSlot& slot : slots_) Step(slot);
  // On the last move the slot that re-enters falls 192 while the others rise 58, so they need not
  // stop together.
  spinning_ =
      std::ranges::any_of(slots_, [](const SlotReelSlot& slot) { return slot.moveCount > 0; });
  if (spinning_) AwaitSteps();
  if (!spinning_) StartRoutine(ReportDone());
}

void SlotReelController::AssignNextItem(SlotReelSlot& slot) {
  // Hiding comes first: in a reel of five symbols the next one is the very one that this slot
  // holds, and the reverse order would leave it hidden.
  if (slot.currentItem) slot.currentItem->GetNode().SetActive(false);
  slot.id = index_ = (index_ + 1) % static_cast<int>(items_.size());
  slot.currentItem = items_[index_];
  slot.currentItem->GetNode().SetParent(*slot.objSlot);
  slot.currentItem->GetNode().SetActive(true);
}

void SlotReelController::Shunt(SlotReelSlot& slot) {
  if (--slot.target >= 0) return;
  slot.target = kSlotRows - 1;
  slot.objSlot->SetPosition(RowPosition(kSlotRows));
  AssignNextItem(slot);
}

void SlotReelController::Step(SlotReelSlot& slot) {
  if (slot.moveCount <= 0) return;
  Slide slide;
  // With two moves left, a slot bound for row 3 goes to 192 - 250 = -58. Its last move, to row 2
  // at 0, then lifts it by 58.
  slide.Begin({}, RowPosition(slot.target) - Vec2(0, slot.moveCount == 2 ? kNudge : 0));
  if (!slide.HasArrived(*slot.objSlot))
    return slide.StepSteady(*slot.objSlot, spinSpeed_ * kFixedStep);
  if (--slot.moveCount > 0) return Shunt(slot);
  slot.objSlot->SetPosition(RowPosition(slot.target));
  if (slot.target != kWinRow) return;
  winResult_ = slot.id;
  slot.currentItem->ItemLanded();
}

Routine SlotReelController::ReportDone() {
  co_await Seconds(kDoneDelay);
  ReelSpinDone();
}

}  // namespace tarnwick
