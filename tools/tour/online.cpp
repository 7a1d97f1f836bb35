// The lobby's states, the table for two, and the end of a connection.
#include "chapters.h"
#include "online/lobby/lobby_panels.h"
#include "support/game/menu_player.h"
#include "support/game/online_player.h"

namespace tarnwick {
namespace {

// Takes games through the online lobby and the two-player table and saves a picture at each stop.
// Every chapter builds its own game, or a pair of them, walks it there with taps, and ends when
// its last picture is saved. Trouble comes from the in-memory rooms behind Outside(): a connection
// is cut, or an operation is told its outcome before the tap that is to meet it.
void ShowNewcomer(const Tour& tour) {
  Game game(ReturningPlayer(tour.NewDevice()));
  EnterLobby(game);
  tour.Shoot(game, "online-lobby-introduction");
  game.Tap("Other games");
  tour.Shoot(game, "online-lobby-notes");
  game.Tap("Got it");
  tour.Shoot(game, "online-lobby-variants");

  // Both steps are needed: the cut drops the live connection, so the card has to connect again,
  // and the scripted outcome makes that attempt fail.
  game.Outside().rooms.CutConnection();
  game.Outside().rooms.Script(MemoryRooms::Operation::Connect, MemoryRooms::Outcome::Fail);
  TapCard(game, "Regular");
  tour.Shoot(game, "online-lobby-no-connection");
  // The panel is told directly to make its offer, so the picture does not hang on whatever brings
  // it up in play.
  game.FindLive<MatchPanel>()->OfferComputer();
  tour.Shoot(game, "online-lobby-computer-offered");
  game.Tap("Cancel");
  game.Tap("Back");
  // The lobby must be left before EnterLobby starts again from the menu.
  game.WaitFor("Themes");

  EnterLobby(game, GameType::Friendly);
  tour.Shoot(game, "online-lobby-friendly");
  TapCard(game, "Regular");
  tour.Shoot(game, "online-lobby-name-a-match");
  game.Tap("Back");
  TapCard(game, "Join a friend");
  tour.Shoot(game, "online-lobby-join-a-match");
}

void ShowMatch(const Tour& tour) {
  TwoGames games(tour.NewDevice());
  Game& ann = games.ann;
  EnterLobby(ann, GameType::Friendly);
  EnterLobby(games.bob, GameType::Friendly);
  CreateFriendlyMatch(ann, "Porch table");
  tour.Shoot(ann, "online-lobby-waiting");
  JoinFriendlyMatch(games.bob, "Porch table");
  ann.WaitFor("Bob");
  // Either player may get the first turn, so both tables run until one of them waits for its
  // player.
  ann.RunUntil([&] { return games.annsTable.IsWaiting() || games.bobsTable.IsWaiting(); });
  // Kept in a variable because Shoot lets the game run on. If Bob is to move, this is false and
  // the own-turn picture comes from his screen, the other from Ann's.
  const bool annMoves = games.annsTable.IsWaiting();
  tour.Shoot(annMoves ? ann : games.bob, "online-table-own-turn", 3);
  tour.Shoot(annMoves ? games.bob : ann, "online-table-opponents-turn");

  games.bob.Outside().rooms.CutConnection();
  tour.Shoot(ann, "online-disconnected", 1);
  ann.Tap("Call it a draw");
  ann.WaitFor("Themes");
  EnterLobby(ann, GameType::Friendly);
  tour.Shoot(ann, "online-lobby-last-match");
}

void ShowWaitingGuest(const Tour& tour) {
  TwoGames games(tour.NewDevice());
  // Ann's events are silenced before either player takes a seat. She goes in first, so Bob sits
  // down at a table whose deal does not reach him.
  games.ann.Outside().rooms.Script(MemoryRooms::Operation::RaiseEvent,
                                   MemoryRooms::Outcome::StaySilent);
  for (Game* game : {&games.ann, &games.bob}) {
    EnterLobby(*game);
    TapCard(*game, "Banking");
  }
  games.bob.WaitFor("Waiting");
  tour.Shoot(games.bob, "online-table-waiting-for-the-deal");
}

// What the lobby says when the server turns a search away for the player's own doing.
void ShowTooManyTries(const Tour& tour) {
  Game game(OnlinePlayer("Ann", tour.NewDevice()));
  EnterLobby(game, GameType::Friendly);
  // Scripted after the lobby is open, so that it is the join below that meets it.
  game.Outside().rooms.Script(MemoryRooms::Operation::Join, MemoryRooms::Outcome::TriedTooOften);
  JoinFriendlyMatch(game, "Porch table");
  // The text must match to the letter, the 6 seconds included; a new delay or wording has to be
  // changed here too.
  game.WaitFor("Too many tries. Try again in 6 seconds.");
  tour.Shoot(game, "online-lobby-too-many-tries");
}

void ShowRefusedName(const Tour& tour) {
  // Two characters that both draw as blank: the name is not empty, yet nothing of it can be seen.
  Game game(OnlinePlayer("\u2800\u3164", tour.NewDevice()));
  EnterLobby(game);
  TapCard(game, "Regular");
  game.WaitFor("Other players cannot see your name. Change it in your account.");
  tour.Shoot(game, "online-lobby-name-refused");
}

}  // namespace

void TourOnline(const Tour& tour) {
  ShowNewcomer(tour);
  ShowMatch(tour);
  ShowWaitingGuest(tour);
  ShowTooManyTries(tour);
  ShowRefusedName(tour);
}

}  // namespace tarnwick
