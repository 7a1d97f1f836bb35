/*
 * Builds the online screen and its two introductions from one component class. Only Create gives
 * the component a list, so MenuCards serves that screen alone, while the introductions bind their
 * buttons directly to the same handlers. Whatever the player taps ends in a signal, and a choice
 * of game passes through Choose first, which stores it.
 */
#include "frontend/cards/online_menu_options.h"

#include <fmt/format.h>

#include "economy/currency/currency_manager.h"
#include "economy/slots/slot_machine_menu_card.h"
#include "frontend/cards/online_bet_menu_card.h"
#include "frontend/cards/record_menu_cards.h"
#include "platform/core/log.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/settings_access_layer.h"
#include "widgets/buttons.h"
#include "widgets/effects.h"

namespace tarnwick {
namespace {

// Stakes count up from 0, so a stored -1 cannot be mistaken for one of them.
constexpr int kFriendlyBetLevel = -1;

View Art(std::string_view path) { return Picture(path).Height(210); }

// The component is attached before there is any content, because the factories below need it to
// bind their list or buttons to.
View Screen(std::string name) { return View(std::move(name)).Fill().With<OnlineMenuOptions>(); }

}  // namespace

View OnlineMenuOptions::Create() {
  View view = Screen("OnlineOptions");
  View list = view.First<OnlineMenuOptions>().List(CardList::Snapping::None);
  return std::move(view).Holding(std::move(list));
}

View OnlineMenuOptions::CreateSlotIntroduction() {
  View view = Screen("SlotIntroduction");
  auto& screen = view.First<OnlineMenuOptions>();
  View spin = PrimaryButton("Spin for chips", screen.On(&OnlineMenuOptions::SlotMachineSelected));
  return std::move(view).Holding(
      Introduction("Play online for chips",
                   {Art("Modes/Friendly"), "Real opponents",
                    "Meet one other player at the table, a stranger or a friend."},
                   {Art("Modes/Online"), "Chips at stake",
                    "Both of you put in the same stake, and the winner takes the prize."},
                   {Art("Modes/DailyBonus"), "A free spin daily",
                    "The slot machine gives you chips to play with. Take your first spin now!"},
                   Row(screen.BackButton(), std::move(spin).Width(480).With<Pulse>()).Gap(36))
          .At(0, 10));
}

View OnlineMenuOptions::CreateOnlineIntroduction() {
  View view = Screen("OnlineIntroduction");
  auto& screen = view.First<OnlineMenuOptions>();
  View buttons =
      Row(screen.BackButton(),
          SecondaryButton("Play a friend", screen.On(&OnlineMenuOptions::FriendOptionSelected)),
          PrimaryButton("Find an opponent", screen.On(&OnlineMenuOptions::OnlineBetSelected))
              .Width(480)
              .With<Pulse>())
          .Gap(36);
  // The amounts are those of level 0, which is also the level that OnlineBetSelected stores, so
  // the text matches what the main button leads to.
  return std::move(view).Holding(
      Introduction("Your first online match",
                   {Art("Bets/0"), "A small stake",
                    fmt::format("Put in {} chips, and win {} if you beat your opponent.",
                                CurrencyManager::ChipsBetForLevel(0),
                                CurrencyManager::ChipsWinningsForLevel(0))},
                   {Art("Variants/Regular"), "The same game",
                    "The rules that you know, with 30 seconds for each move."},
                   {Art("Modes/Friendly"), "Or just for fun",
                    "Share a match's name with a friend, and play without a stake."},
                   std::move(buttons))
          .At(0, 10));
}

View OnlineMenuOptions::BackButton() {
  return SecondaryButton("Back", On(&OnlineMenuOptions::BackOptionSelected), "Icons/Back")
      .Width(300);
}

CardList::Cards OnlineMenuOptions::MenuCards() {
  CardList::Cards cards = CardsWithPromotions(2);
  cards.big.push_back(
      WhenTapped(SlotMachineMenuCard::Create(), On(&OnlineMenuOptions::SlotMachineSelected)));
  // The single-player card doubles as the way back: it raises DisplaySingleMode, just as the Back
  // button of the introductions does.
  cards.small.push_back(WhenTapped(GameTypeMenuCard::Create(GameType::Single, CardSize::Small),
                                   On(&OnlineMenuOptions::BackOptionSelected)));
  cards.small.push_back(WhenTapped(GameTypeMenuCard::Create(GameType::Friendly, CardSize::Small),
                                   On(&OnlineMenuOptions::FriendOptionSelected)));
  // The level is bound into each card's handler, so a tap on the third stake calls
  // Choose(GameType::Online, 2).
  for (int level = 0; level < OnlineBetMenuCard::kLevelCount; ++level) {
    cards.small.push_back(WhenTapped(OnlineBetMenuCard::Create(level),
                                     On(&OnlineMenuOptions::Choose, GameType::Online, level)));
  }
  IncludeSpecialOffer(cards);
  return cards;
}

void OnlineMenuOptions::FriendOptionSelected() const {
  // The buttons are switched off before the signal goes out, so that a second tap cannot choose
  // again. They stay off until EnableButtons is called.
  DisableButtons();
  Choose(GameType::Friendly, kFriendlyBetLevel);
}

void OnlineMenuOptions::OnlineBetSelected() const {
  Log::Info("Selected");
  DisableButtons();
  Choose(GameType::Online, 0);
}

// The signal runs its handlers before it returns, so both values must be stored first. A handler
// that reads them would otherwise find the previous choice.
void OnlineMenuOptions::Choose(GameType type, int betLevel) const {
  GameAccessLayer::UpdateCurrentGame(type);
  SettingsAccessLayer::UpdateOnlineBetLevel(betLevel);
  OnlineGameSelected();
}

}  // namespace tarnwick
