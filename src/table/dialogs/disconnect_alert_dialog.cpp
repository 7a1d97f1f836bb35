/*
 * Offers a player whose online game lost its connection a choice between playing on and the ending
 * that the tokens justify. LoadGame compares the two token counts, keeps the resulting ending and
 * fills the dialog, and Ending builds the button that matches it. The handlers behind the buttons
 * go through Choose, which stores the answer and closes the dialog.
 */
#include "table/dialogs/disconnect_alert_dialog.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "cardgame/rules/game_board.h"
#include "economy/currency/currency_manager.h"
#include "services/storage/settings_access_layer.h"

namespace tarnwick {
namespace {

constexpr const char* kBackgroundedText =
    "You closed the connection by Backgrounding the game. Would you like to complete the game or "
    "end it now?";

// Equal tokens are a draw even for a player who backgrounded the game. Otherwise backgrounding
// turns a lead into a loss: 3 against 2 gives Win if the connection dropped and Lose if the player
// left.
OutcomeType EndingFor(int myTokens, int theirTokens, bool backgrounded) {
  if (myTokens == theirTokens) return OutcomeType::Draw;
  return backgrounded || theirTokens > myTokens ? OutcomeType::Lose : OutcomeType::Win;
}

View Option(View button, View consequence) {
  return Column(std::move(button).Width(400), Row(std::move(consequence)).Height(48)).Gap(22);
}

View Note(std::string text) { return Text(std::move(text), Type::kNote); }

View Chips(int amount) {
  return Row(Picture("Currency/Chip").Size(48), Text(fmt::format("+{}", amount), Type::kStrong))
      .Gap(10);
}

}  // namespace

DisconnectAlertDialog& DisconnectAlertDialog::Open(Node& opener) {
  return Create<DisconnectAlertDialog>(opener,
                                       {.title = "Connection lost", .liveWhileClosing = true});
}

void DisconnectAlertDialog::LoadGame(const GameBoard& board, bool backgrounded) {
  const PlayerInfo& me = board.Player(board.MyPlayerId());
  // The two seats have the ids 0 and 1, so 1 - id is always the other one.
  const PlayerInfo& opponent = board.Player(1 - me.id);
  const std::string info = backgrounded
                               ? kBackgroundedText
                               : fmt::format(
                                     "The connection to {} is gone. Would you like to complete the "
                                     "game or end it now?",
                                     opponent.name);
  endingOnOffer_ = EndingFor(me.tokenCount, opponent.tokenCount, backgrounded);
  Fill(Column(Picture("Prompts/Disconnect"), Paragraph(info),
              Row(Ending(endingOnOffer_),
                  Option(PrimaryButton("Continue", On(&DisconnectAlertDialog::ContinueSelected)),
                         Note("Against the computer"))))
           .Gap(32));
}

View DisconnectAlertDialog::Ending(OutcomeType offer) {
  // A negative level means a match without a stake, and a note then replaces the chips. The amount
  // is worked out before that check, so the CurrencyManager calls below also receive negative
  // levels.
  const int level = SettingsAccessLayer::GetOnlineBetLevel();
  const auto prize = [level](int chips) {
    return level < 0 ? Note("A friendly match") : Chips(chips);
  };
  if (offer == OutcomeType::Win) {
    return Option(SecondaryButton("Take the win", On(&DisconnectAlertDialog::WinSelected)),
                  prize(CurrencyManager::ChipsWinningsForLevel(level)));
  }
  if (offer == OutcomeType::Draw) {
    return Option(SecondaryButton("Call it a draw", On(&DisconnectAlertDialog::DrawSelected)),
                  prize(CurrencyManager::ChipsBetForLevel(level)));
  }
  return Option(DangerButton("End the game", On(&DisconnectAlertDialog::LoseSelected)),
                Note("Counts as a loss"));
}

void DisconnectAlertDialog::Choose(OutcomeType outcome) {
  outcome_ = outcome;
  Close();
}

}  // namespace tarnwick
