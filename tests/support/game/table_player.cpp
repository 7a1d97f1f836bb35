/*
 * Opens tables without the menu and plays on them by taps and drags. A fresh table is configured
 * directly, while a given board state is saved first and then resumed like any saved game; both
 * ways end in LoadTable. Make waits for the table, turns a move into gestures and confirms that it
 * was taken, and the Step and Play methods repeat this with random moves. Alongside, Check follows
 * the frames and compares the table with its board when the presented move changes.
 */
#include "support/game/table_player.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "cardgame/ai/random_player.h"
#include "platform/core/enums.h"
#include "platform/engine/ui/button.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "support/game/table_check.h"

namespace tarnwick {
namespace {

// Three opponents may each exchange a whole widow.
constexpr float kLongestWait = 90;
constexpr int kMostSteps = 5000;

void LoadTable(Headless& game, GameVariant variant) {
  game.GetEngine().LoadScene(Scenes::TableFor(variant));
  // The scene's script has to be live before the condition below dereferences it; its board may
  // come later.
  game.Frame();
  game.RunUntil([&] { return game.FindLive<GameSceneScript>()->Board() != nullptr; });
}

MovePtr RandomGestureMove(const GameBoard& board) {
  // Draws again until the move is neither a stand nor a joker, so the board must have some other
  // move to offer.
  for (;;) {
    MovePtr move = RandomMove(board);
    if (move->moveType != MoveType::Stand && move->moveType != MoveType::Joker) return move;
  }
}

std::string SideName(HandSelectSource side) {
  return side == HandSelectSource::Left ? "left" : "right";
}

}  // namespace

void OpenTable(Headless& game, GameVariant variant, GameType type, Difficulty difficulty) {
  game.MakeCurrent();
  GameConfiguration choices;
  choices.SetType(type);
  choices.SetVariant(variant);
  choices.SetDifficulty(difficulty);
  GameAccessLayer::UpdateCurrentGame(type);
  GameAccessLayer::UpdateCurrentGameVariant(variant);
  // ResumeTable sets this flag, and a fresh table must not inherit it.
  GameAccessLayer::UpdateLoadSavedGame(false);
  LoadTable(game, variant);
}

void ResumeTable(Headless& game) {
  game.MakeCurrent();
  const auto saved = GameAccessLayer::SavedGame();
  if (!saved) throw std::runtime_error("There is no saved game to resume");
  GameAccessLayer::UpdateCurrentGame(GameType::Single);
  GameAccessLayer::UpdateLoadSavedGame(true);
  LoadTable(game, saved->Variant());
}

void OpenTable(Headless& game, BoardState state) {
  game.MakeCurrent();
  GameAccessLayer::SaveGame(std::make_shared<GameBoard>(std::move(state)));
  ResumeTable(game);
}

TablePlayer::TablePlayer(Headless& game) : game_(game) {
  game.FrameEnded.connect(sigc::mem_fun(*this, &TablePlayer::Check));
}

void TablePlayer::Check() {
  const auto* view = game_.FindLive<GameView>();
  // exchange stores the current move and returns the previous one, so the comparison runs once for
  // each change, including the one back to no move.
  if (view && std::exchange(checkedMove_, view->PresentedMove()) != view->PresentedMove()) {
    RequireTableShowsBoard(*view);
  }
}

GameSceneScript& TablePlayer::Script() const {
  auto* script = game_.FindLive<GameSceneScript>();
  if (!script) throw std::runtime_error(game_.GetEngine().SceneName() + " is no table");
  return *script;
}

bool TablePlayer::IsWaiting() const {
  const GameSceneScript& script = Script();
  const GameView& view = script.GetGameView();
  const Node& surface = *view.GetTable().playSurface;
  // A player looks at a table that has just come before touching it.
  const double seen = game_.GetEngine().GetInput().SecondsInSight(*surface.Get<PointerArea>());
  // A finished game counts as waiting, or Wait would run to its limit there. Otherwise touch must
  // be enabled, the surface must have been in sight for a glance, and no direct child of it may
  // still be moving.
  return script.IsGameOver() || (view.TouchEnabled() && seen >= Headless::kGlance &&
                                 std::ranges::none_of(surface.Children(), [](const Node* node) {
                                   return Tween::IsRunning(*node);
                                 }));
}

void TablePlayer::Wait() {
  game_.RunUntil([this] { return IsWaiting(); }, kLongestWait);
  // Check acts only on a change of move, so the table at rest is compared once more here.
  RequireTableShowsBoard(GetView());
}

Vec2 TablePlayer::PointOn(const CardController& card) {
  // The point is taken in the card's own space and then carried to the canvas with the card. It
  // lies left of the card's origin: at x = -30 for a card 100 wide.
  return card.GetNode().ToCanvas().Apply({-0.3f * kCardSize.x, 0});
}

Vec2 TablePlayer::PointOn(std::string_view card) const {
  return PointOn(*game_.WaitFor("Card " + std::string(card)).Get<CardController>());
}

void TablePlayer::Carry(const CardFanController& from, const PlayingCard& card,
                        const CardFanController& to, Gesture gesture) {
  const Vec2 point = PointOn(*from.ControllerForCard(card));
  if (gesture == Gesture::Drag) {
    game_.Drag(point, CentreOf(to.GetNode()));
  } else {
    // A tap names only the card; the fan in `to` matters for a drag alone.
    game_.TapAt(point);
  }
}

void TablePlayer::Make(const Move& move, Gesture gesture) {
  // Must come before the fans are read and touched, as the previous move may still be on its way.
  Wait();
  const Table& table = GetTable();
  const CardFanController& hand = *table.seats.at(move.player).hand;
  if (const auto* pick = move.As<PickMove>()) {
    Carry(*table.Fan(pick->source), *pick->card, hand, gesture);
  } else if (const auto* discard = move.As<DiscardMove>()) {
    Carry(hand, *discard->card, *table.Fan(discard->destination), gesture);
  } else if (const auto* selection = move.As<HandSelectMove>()) {
    game_.Tap(selection->source == HandSelectSource::Left ? "Left choice" : "Right choice");
  } else if (const auto* swap = move.As<SwapMove>()) {
    game_.Tap("Swap " + SideName(swap->source));
  } else if (const auto* refresh = move.As<RefreshMove>()) {
    game_.Tap("Refresh " + SideName(refresh->source));
    game_.Tap(refresh->faceUp ? "Face up" : "Face down");
  } else if (move.moveType == MoveType::Joker) {
    game_.Tap("Joker button");
    game_.Tap("Confirm joker");
  } else {
    // A type without a branch of its own also lands here, and the check below throws if the table
    // then presents something else.
    game_.Tap("Knock button");
  }
  const MovePtr& made = GetView().PresentedMove();
  // The move must be on show as soon as the gesture returns. Only its type is compared, not its
  // card or its source.
  if (!made || made->moveType != move.moveType) {
    throw std::runtime_error("The table did not take a " + Enums::Name(move.moveType));
  }
}

bool TablePlayer::Step(Gesture gesture) {
  Wait();
  if (Script().IsGameOver()) return false;
  if (GetView().IsShowingRoundEnd()) {
    // Dismissing the end of a round counts as a step of its own.
    game_.Tap("Play surface");
  } else {
    Make(*RandomGestureMove(Board()), gesture);
  }
  return true;
}

void TablePlayer::PlayRound() {
  // The first Wait settles the table before it is asked about the round's end, and the one in the
  // body does so after each move. The loop stops with the round's end still on show, or when Step
  // finds the game over.
  for (Wait(); !GetView().IsShowingRoundEnd() && Step();) Wait();
}

// While picks and discards alternate, steps 0 to 3 are a dragged pick, a tapped discard, a tapped
// pick and a dragged discard.
void TablePlayer::PlayToEnd() {
  // By threes, so that picks and discards each get both gestures.
  for (int step = 0; Step(step % 3 == 0 ? Gesture::Drag : Gesture::Tap); ++step) {
    // Reached only after a step that succeeded, so the error comes when step 5000, counted from 0,
    // has been played too.
    if (step == kMostSteps) throw std::runtime_error("The game does not end");
  }
}

}  // namespace tarnwick
