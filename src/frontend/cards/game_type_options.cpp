/*
 * Builds the single-player menu and the newcomer's welcome, and reports taps on them as signals.
 * The menu's cards come from MenuCards, which asks for each variant whether it is unlocked and
 * whether a game can be resumed. Since unlocks and special offers change the answer, OnStart has
 * the list rebuilt on both notifications. The screen starts nothing itself: the listeners to its
 * signals decide what follows.
 */
#include "frontend/cards/game_type_options.h"

#include "economy/currency/currency_manager.h"
#include "economy/themes/theme_elements.h"
#include "frontend/cards/locked_menu_card.h"
#include "frontend/cards/record_menu_cards.h"
#include "frontend/menu/instruction_pages.h"
#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "services/config/review_manager.h"
#include "services/notifications/notification_manager.h"
#include "widgets/buttons.h"
#include "widgets/effects.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

View DrawAndDiscard() {
  constexpr float kCardHeight = 176;
  return Row(ThemedCardBack(kCardHeight), Icon("Swap", 64, Palette::kMist),
             Picture("Cards/9H").Height(kCardHeight));
}

}  // namespace

View GameTypeOptions::Create() {
  View view = View("SinglePlayerOptions").Fill().With<GameTypeOptions>();
  // Taken from the component before the view is moved into the result.
  View list = view.First<GameTypeOptions>().List(CardList::Snapping::ToEnds);
  return std::move(view).Holding(std::move(list));
}

View GameTypeOptions::CreateWelcome() {
  View view = View("Welcome").Fill().With<GameTypeOptions>();
  // In the first example the ace and king of hearts make 11 + 10 = 21. The four is of another suit
  // and adds nothing.
  View lesson = Introduction(
      "Welcome! Get as close to 31 as you can",
      {ExampleHand({"AH", "KH", "-4C"}, 176), "Collect one suit",
       "Only your best suit counts. Aces are 11 and court cards 10, so this hand is worth 21."},
      {DrawAndDiscard(), "Take one, drop one",
       "On your turn, take a card from the deck or the pile. Then discard one of your four."},
      {Picture("Table/Knock"), "Knock when ahead",
       "After one last turn, the lowest hand loses a token. Be the last player left to win."},
      view.First<GameTypeOptions>().WelcomeButtons());
  // The links keep to the right, since a challenge may be showing on the left.
  return std::move(view).Holding(std::move(lesson).At(0, 10),
                                 Row(LinkButton("Privacy policy", &PrivacyButtonTapped),
                                     LinkButton("Terms of service", &TermsOfServiceButtonTapped))
                                     .Padding(Insets::Symmetric(24, 0))
                                     .Backed(Surface::Pill())
                                     .Pin(Anchor::kBottomRight, -360, 46));
}

// Also fills facebookButton_, which the menu made by Create leaves empty.
View GameTypeOptions::WelcomeButtons() {
  return Row(SecondaryButton("Sign in", On(&GameTypeOptions::FacebookButtonTapped), "Icons/Person")
                 .Width(330)
                 .As(facebookButton_),
             SecondaryButton("Play online", On(&GameTypeOptions::OnlineModeTapped), "Icons/Globe"),
             SecondaryButton("Skip", On(&GameTypeOptions::SkipTutorialTapped), "Icons/Forward")
                 .Width(300),
             PrimaryButton("Play a first game", On(&GameTypeOptions::RegularModeTapped),
                           "Icons/Play")
                 .Width(530)
                 .With<Pulse>())
      .Gap(36);
}

// An unlock turns a small locked card into a big playable one, and an offer may add a card, so the
// whole list is made again instead of being patched.
void GameTypeOptions::OnStart() {
  RebuildList();
  for (const Topic<void> name : {CurrencyManager::kGameModeUnlockedNotification,
                                 CurrencyManager::kSpecialOfferStartedNotification}) {
    NotificationManager::AddObserver(name, *this, &GameTypeOptions::RebuildList);
  }
}

// The order of the calls is the order on the screen: promotions, online play, any special offer,
// then the variants. AddVariant may still put a game to be resumed ahead of them all.
CardList::Cards GameTypeOptions::MenuCards() {
  CardList::Cards cards = CardsWithPromotions(1);
  cards.big.push_back(WhenTapped(GameTypeMenuCard::Create(GameType::Online, CardSize::Big),
                                 On(&GameTypeOptions::OnlineModeTapped)));
  IncludeSpecialOffer(cards);
  for (const GameVariant variant : Enums::Values<GameVariant>()) AddVariant(cards, variant);
  return cards;
}

void GameTypeOptions::AddVariant(CardList::Cards& cards, GameVariant variant) {
  if (!IsVariantUnlocked(variant)) {
    // A locked variant goes among the small cards, and a tap on it leads to the store instead of a
    // game.
    return cards.small.push_back(WhenTapped(LockedMenuCard::Create(variant),
                                            On(&GameTypeOptions::GameTypeStoreTapped, variant)));
  }
  View card = GameVariantMenuCard::Create(variant);
  // Read before the card is moved into the list below. The tap handler gets the answer by value,
  // so it acts on what the card showed when it was built.
  const bool isResume = card.First<GameVariantMenuCard>().IsResume();
  // A game to be resumed moves to the very front, except in the Regular variant, which stays in
  // its turn. With promotions and online play already listed, a resumable variant lands before
  // both, and a second one would land before the first.
  const bool goesFirst = isResume && variant != GameVariant::Regular;
  cards.big.insert(
      goesFirst ? cards.big.begin() : cards.big.end(),
      WhenTapped(std::move(card), On(&GameTypeOptions::GameModeTapped, variant, isResume)));
}

void GameTypeOptions::GameModeTapped(GameVariant variant, bool isResume) const {
  // Comes before either signal, so that a second tap cannot open another game while the first is
  // being handled.
  DisableButtons();
  Log::Info("Opening Variant");
  // ResumeGame carries no variant, and GameModeSelected is not raised as well.
  if (isResume) return ResumeGame();
  GameModeSelected(variant);
}

void GameTypeOptions::FacebookButtonTapped() const {
  // Stays disabled while the sign-in runs, until EnableFacebookButton is called. The handle is
  // filled only on the welcome.
  facebookButton_->SetInteractable(false);
  ConnectWithFacebook();
}

void GameTypeOptions::PrivacyButtonTapped() { ReviewManager::LaunchPrivacyPolicyLink(); }

void GameTypeOptions::TermsOfServiceButtonTapped() { ReviewManager::LaunchTermsOfServiceLink(); }

// The buttons stay enabled here, unlike in GameModeTapped. The signal carries the unlock that
// belongs to the variant, not the variant itself.
void GameTypeOptions::GameTypeStoreTapped(GameVariant variant) const {
  DisplayGameTypeStore(UnlockFor(variant));
}

}  // namespace tarnwick
