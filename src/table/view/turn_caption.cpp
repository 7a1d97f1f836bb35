#include "table/view/turn_caption.h"

#include <fmt/format.h>

#include "table/view/game_view.h"
#include "table/view/table_parts.h"

namespace tarnwick {
namespace {

bool IsBeingPlayed(GameStage stage) {
  return stage != GameStage::Deal && stage != GameStage::EndRound && stage != GameStage::GameOver &&
         stage != GameStage::Completed;
}

// The board reaches the end of the round with the last discard, while that card is still on its way
// to the pile: a knock's last turn lasts until the end of the round settles it.
bool IsInLastTurn(const GameBoard& board) {
  const GameStage stage = board.Stage();
  return board.HasKnock() && (IsBeingPlayed(stage) || stage == GameStage::EndRound);
}

}  // namespace

View TurnCaption::Create(const GameView& view) {
  // A long name grows the plaque away from the screen's edge.
  constexpr Vec2 kRoom{500, 56};
  View caption = View("Turn caption").Size(kRoom.x, kRoom.y).With<TurnCaption>(view);
  auto& component = caption.First<TurnCaption>();
  return std::move(caption).Holding(
      Plaque(kRoom.y, Text("", Type::kStrong.Sized(28)).MaxWidth(kRoom.x - 68).As(component.label_))
          .Pin(Anchor::kRight)
          .Hidden()
          .As(component.plaque_));
}

std::string TurnCaption::Caption() const {
  const Table& table = view_.GetTable();
  const GameBoard* board = table.board.get();
  if (!board || view_.IsShowingRoundEnd()) return "";
  if (IsInLastTurn(*board)) {
    const int knocker = board->KnockPlayer();
    const std::string who = table.IsLocal(knocker) ? "You" : board->Player(knocker).name;
    return fmt::format("{} knocked: last turn", who);
  }
  if (!IsBeingPlayed(board->Stage())) return "";
  const bool isOpenForMe = view_.TouchEnabled() && table.IsLocal(board->CurrentPlayerId());
  return isOpenForMe ? "Your turn" : "";
}

void TurnCaption::OnUpdate(float /*seconds*/) {
  const std::string caption = Caption();
  plaque_->SetActive(!caption.empty());
  label_->SetText(caption);
}

}  // namespace tarnwick
