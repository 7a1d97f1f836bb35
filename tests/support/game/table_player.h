// Plays at a table as a person would, through taps and drags. Whatever goes wrong throws.
#pragma once

#include <sigc++/sigc++.h>

#include "support/headless/headless.h"
#include "table/scene/game_scene_script.h"

namespace tarnwick {

// Each goes to the table without the menus, and returns once it has its board.
void OpenTable(Headless& game, GameVariant variant, GameType type = GameType::Single,
               Difficulty difficulty = Difficulty::Easy);
void ResumeTable(Headless& game);
// Resumes from this board. It may have two seats.
void OpenTable(Headless& game, BoardState state);

// While it exists, whichever table the game shows is held against its board after every move.
class TablePlayer : public sigc::trackable {
 public:
  explicit TablePlayer(Headless& game);

  GameSceneScript& Script() const;
  GameBoard& Board() const { return *Script().Board(); }
  GameView& GetView() const { return Script().GetGameView(); }
  const Table& GetTable() const { return GetView().GetTable(); }

  // The table takes a touch, its cards have come to rest and the game takes presses, or the game
  // is over.
  bool IsWaiting() const;
  void Wait();

  // Makes the move with this gesture, or with its button. There is none for a stand.
  void Make(const Move& move, Gesture gesture = Gesture::Tap);
  // Waits, then leaves the end of a round or makes a random move. False once the game is over.
  bool Step(Gesture gesture = Gesture::Tap);
  // Takes turns until the end of the round is on show.
  void PlayRound();
  // Up to the game-over dialog, by taps and drags in turn.
  void PlayToEnd();

  // On the canvas: the part of the card that its neighbour does not cover.
  static Vec2 PointOn(const CardController& card);
  // The same for a card such as "10H".
  Vec2 PointOn(std::string_view card) const;

 private:
  void Carry(const CardFanController& from, const PlayingCard& card, const CardFanController& to,
             Gesture gesture);
  void Check();

  Headless& game_;
  MovePtr checkedMove_;
};

}  // namespace tarnwick
