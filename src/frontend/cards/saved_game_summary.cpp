/*
 * Turns a saved board into the face and the overlay of a big card. PresentationOfSaved supplies
 * the texts, and SavedGameSummary stacks one seat for each player in the board's order. What a
 * seat shows on its right depends on the variant first, and then on whether the player is still in
 * the game.
 */
#include "frontend/cards/saved_game_summary.h"

#include <vector>

#include "cardgame/rules/game_board.h"
#include "widgets/effects.h"
#include "widgets/elements.h"
#include "widgets/main_menu_card.h"

namespace tarnwick {
namespace {

constexpr float kMark = 34;

View Number(int number) { return Text(std::to_string(number), Type::kStrong.Sized(30)); }

View Token() { return Picture("Table/Token").Named("Token").Size(kMark); }

// The order of the tests matters. Under NoElimination the score is shown without asking whether
// the player is active, and in Banking a player who is out gets the skull rather than a number.
View Standing(const PlayerInfo& player, GameVariant variant) {
  if (variant == GameVariant::NoElimination) {
    return Row(Number(player.gameScore), Icon("Star", kMark, Palette::kGold)).Gap(8);
  }
  if (!player.IsActive()) return Picture("Table/Skull").Named("Skull").Size(kMark + 6);
  if (variant == GameVariant::Banking) return Row(Number(player.tokenCount), Token()).Gap(8);
  std::vector<View> tokens;
  tokens.reserve(kStartingTokens);
  // Draws a fixed row of kStartingTokens places, so seats line up: a player with one token left
  // has one token followed by dark pills. A count above kStartingTokens would show as a full row.
  for (int index = 0; index < kStartingTokens; ++index) {
    tokens.push_back(index < player.tokenCount
                         ? Token()
                         : Panel(Surface::Pill(kBlack.WithAlpha(0.35f))).Size(kMark));
  }
  return Row(std::move(tokens)).Gap(4);
}

View Seat(const GameBoard& board, const PlayerInfo& player) {
  const bool isLocal = player.id == board.MyPlayerId();
  const TextStyle style = Type::kBody.Sized(26)
                              .Aligned(Align::Start)
                              .Colored(isLocal ? Palette::kGold : Palette::kCream);
  return Group(Text(isLocal ? "You" : player.name, style).Width(150).Pin(Anchor::kLeft),
               Standing(player, board.Variant()).Pin(Anchor::kRight))
      .Named("Seat")
      .Size(312, 45);
}

}  // namespace

Presentation PresentationOfSaved(const GameBoard& board) {
  Presentation shown = PresentationOf(board.Variant());
  // Replaces the variant's own blurb: a difficulty named "Easy" gives "Easy game in progress".
  shown.blurb = PresentationOf(board.Configuration().Difficulty()).name + " game in progress";
  return shown;
}

View SavedGameSummary(const GameBoard& board) {
  std::vector<View> seats;
  // The seats are read once, so a later move on the board shows only in a new summary.
  for (const PlayerInfo& player : board.Players()) seats.push_back(Seat(board, player));
  return Group(Group(Tag("Resume", Palette::kGold).With<Pulse>()).Pin(Anchor::kTop, 0, -4),
               CardFooter(Column(std::move(seats))
                              .Gap(0)
                              .Padding(Insets::Symmetric(24, 12))
                              .Backed(Surface::kWell)))
      .Fill();
}

}  // namespace tarnwick
