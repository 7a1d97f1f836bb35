/*
 * Builds the choice of variant as a card list or a short introduction, and turns each choice into
 * a signal for whoever opened it. LoadMenuCards stores the menu type before it rebuilds, because
 * MenuCards picks between the random match and friendly cards by that type. Cards and the
 * introduction's buttons lead to a few handlers, which disable the buttons before they raise their
 * signal.
 */
#include "online/lobby/online_game_variant_options.h"

#include <array>

#include "economy/currency/currency_manager.h"
#include "frontend/cards/locked_menu_card.h"
#include "online/lobby/online_cards.h"
#include "services/audio/sound_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/storage/game_access_layer.h"
#include "widgets/buttons.h"
#include "widgets/effects.h"
#include "widgets/screen_parts.h"

namespace tarnwick {
namespace {

// After Regular. Switch is not played online.
constexpr std::array kFurtherVariants{GameVariant::Banking, GameVariant::CutThroat,
                                      GameVariant::NoElimination};

}  // namespace

OnlineGameVariantOptions& OnlineGameVariantOptions::Open(Node& parent) {
  return parent.Add(View("VariantOptions").Fill()).AddComponent<OnlineGameVariantOptions>();
}

OnlineGameVariantOptions& OnlineGameVariantOptions::OpenList(Node& parent) {
  auto& options = Open(parent);
  options.GetNode().Add(options.List(CardList::Snapping::ToEnds));
  return options;
}

OnlineGameVariantOptions& OnlineGameVariantOptions::OpenIntroduction(Node& parent) {
  using Self = OnlineGameVariantOptions;
  auto& options = Open(parent);
  const auto art = [](std::string_view path) { return Picture(path).Height(210); };
  options.GetNode().Add(Introduction(
      "Ready to play?",
      {art("Variants/Regular"), "Start with Regular",
       "Everybody knows it, so an opponent is soon found."},
      {art("Modes/Friendly"), "We find a match",
       "Your stake is taken only when an opponent sits down."},
      {art("Modes/Single"), "Never a long wait",
       "If nobody is about, the computer takes the seat."},
      Row(SecondaryButton("Other games", options.On(&Self::SkipTutorialTapped)),
          PrimaryButton("Play Regular", options.On(&Self::RegularSelected)).With<Pulse>())
          .Gap(40)));
  options.GetNode().Add(BackButtonFace().OnTap(options.On(&Self::BackButtonTapped)));
  return options;
}

// An unlock can change which friendly variants are locked, so the list is rebuilt instead of
// keeping its old cards.
void OnlineGameVariantOptions::OnStart() {
  NotificationManager::AddObserver(CurrencyManager::kGameModeUnlockedNotification, *this,
                                   &OnlineGameVariantOptions::RebuildList);
}

// Ends the registration made in OnStart, so that a later unlock does not reach a disabled screen.
void OnlineGameVariantOptions::OnDisable() { NotificationManager::RemoveObserver(*this); }

void OnlineGameVariantOptions::LoadMenuCards(GameType type) {
  menuType_ = type;
  RebuildList();
}

CardList::Cards OnlineGameVariantOptions::MenuCards() {
  return menuType_ == GameType::Online ? RandomMatchCards() : FriendlyCards();
}

// No lock is checked here: Regular and the three further variants each get a big card.
CardList::Cards OnlineGameVariantOptions::RandomMatchCards() {
  CardList::Cards cards;
  const auto add = [&](GameVariant variant) {
    cards.big.push_back(Choosing(variant, OnlineGameMenuCard::ForRandomMatch(variant)));
  };
  add(GameVariant::Regular);
  std::ranges::for_each(kFurtherVariants, add);
  return cards;
}

CardList::Cards OnlineGameVariantOptions::FriendlyCards() {
  CardList::Cards cards = CardsWithPromotions(3);
  // Only the big promotion is dropped; whatever else CardsWithPromotions put in stays, and the
  // cards below are appended to it.
  cards.bigPromotion = nullptr;
  const auto addCreating = [&](GameVariant variant) {
    cards.big.push_back(Choosing(variant, OnlineGameMenuCard::ForCreating(variant)));
  };
  if (GameAccessLayer::HasFriendlyGame()) {
    cards.big.push_back(WhenTapped(OnlineLastMatchMenuCard::Create(), LastMatchSelected));
  }
  addCreating(GameVariant::Regular);
  cards.big.push_back(WhenTapped(OnlineJoinMenuCard::Create(), JoinSelected));
  // A locked variant moves to the small cards, and its tap raises DisplayStore instead of
  // GameVariantSelected. With only Banking unlocked, Banking joins the big cards after the join
  // card, while CutThroat and NoElimination become small ones.
  for (const GameVariant variant : kFurtherVariants) {
    if (IsVariantUnlocked(variant)) {
      addCreating(variant);
    } else {
      cards.small.push_back(
          WhenTapped(LockedMenuCard::Create(variant), sigc::bind(DisplayStore, variant)));
    }
  }
  IncludeSpecialOffer(cards);
  return cards;
}

View OnlineGameVariantOptions::Choosing(GameVariant variant, View card) {
  return WhenTapped(std::move(card), On(&OnlineGameVariantOptions::GameVariantTapped, variant));
}

void OnlineGameVariantOptions::GameVariantTapped(GameVariant variant) {
  SoundManager::PlaySound(Sounds::ButtonTap);
  Choose(variant);
}

// Card taps and the introduction's Play Regular button both end here. The buttons are disabled
// before the signal, so a second tap cannot choose again while the listeners act on the first.
void OnlineGameVariantOptions::Choose(GameVariant variant) {
  DisableButtons();
  GameVariantSelected(variant);
}

void OnlineGameVariantOptions::BackButtonTapped() {
  DisableButtons();
  CancelSelected();
}

}  // namespace tarnwick
