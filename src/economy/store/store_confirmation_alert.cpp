/*
 * Fills a reward dialog in two steps: Open lays out an empty reward column above a hidden button,
 * and one of the Load methods then passes a title, a picture, words and a particle to Show, which
 * fills the column. Starting the dialog also starts OfferContinue, which reveals the button after
 * a delay.
 */
#include "economy/store/store_confirmation_alert.h"

#include "economy/store/product_looks.h"
#include "economy/themes/theme_manager.h"
#include "platform/core/enums.h"
#include "widgets/effects.h"

namespace tarnwick {
namespace {

constexpr float kPictureHeight = 280;
constexpr float kContinueDelay = 1;
constexpr std::string_view kStars = "Particles/Star";

View Headline(std::string text) {
  return Text(std::move(text), Type::kTitle.Sized(80)).MaxWidth(780);
}

View Count(int amount, std::string unit) {
  return Row(Headline(GroupedNumber(amount)),
             Text(std::move(unit), Type::kTitle.Sized(52).Colored(Palette::kMist)))
      .Gap(20);
}

}  // namespace

StoreConfirmationAlert& StoreConfirmationAlert::Open(Node& opener) {
  auto& alert = Dialog::Create<StoreConfirmationAlert>(opener, {.title = "Reward", .width = 860});
  View button = PrimaryButton("Continue", alert.On(&StoreConfirmationAlert::OkSelected));
  // The size is taken before the button is moved away, and the group below keeps that room while
  // the button is hidden, so the panel need not grow when it appears.
  const Vec2 room = button.GetNode().Size();
  alert.Fill(Column(Column().Gap(8).As(alert.reward_),
                    Group(std::move(button).With<PopIn>().Hidden().As(alert.continueButton_))
                        .Size(room.x, room.y))
                 .Gap(32)
                 .As(alert.body_));
  return alert;
}

Routine StoreConfirmationAlert::OfferContinue() {
  // Until this one second has passed, neither the button nor the back action set here leads to
  // OkSelected.
  co_await Seconds(kContinueDelay);
  continueButton_->SetActive(true);
  SetBackAction(WithTapSound(On(&StoreConfirmationAlert::OkSelected)));
}

void StoreConfirmationAlert::Show(const std::string& title, View picture, View words,
                                  std::string_view particle) {
  SetTitle(title);
  // Clearing first means that a second Load call replaces the reward instead of stacking below it.
  reward_->DestroyChildren();
  reward_->Add(Group(Halo(440), RewardBurst({particle}), std::move(picture).With<PopIn>(0.2f))
                   .Size(400, kPictureHeight + 20));
  reward_->Add(std::move(words));
}

void StoreConfirmationAlert::LoadCoinReward(int coins) {
  Show("Coins for you!", Picture("Store/Coins3"), Count(coins, "coins"), "Particles/Coin");
}

void StoreConfirmationAlert::LoadChipReward(int chips) {
  Show("Chips for you!", Picture("Store/Chips3"), Count(chips, "chips"), "Particles/Chip");
}

void StoreConfirmationAlert::LoadJokerReward(int jokers) {
  Show("Jokers for you!", Picture("Store/Jokers3"), Count(jokers, "jokers"), kStars);
}

void StoreConfirmationAlert::LoadXP(int experience) {
  Show("Well earned!", Picture("Currency/Experience").Size(220), Count(experience, "experience"),
       kStars);
}

void StoreConfirmationAlert::LoadTheme(std::string_view themeId) {
  const ThemeConfiguration* theme = ThemeManager::GetConfigurationForTheme(themeId);
  // A null theme leaves the alert as it was, with the title from Open if nothing else was loaded.
  if (theme) Show("New theme!", ThemeCards(*theme, 220), Headline(theme->Name()), kStars);
}

void StoreConfirmationAlert::LoadUnlock(UnlockType type) {
  // Expert and the variants go by the names that the menus give them.
  std::string name = PresentationOf(type).name;
  if (name.empty()) name = Enums::Name(type);
  Show("Unlocked!", Picture(PresentationOf(type).picture), Headline(name), kStars);
}

void StoreConfirmationAlert::LoadSpecialOffer(const InAppPurchase& product) {
  Show("All yours!", Picture("Store/Offer"), OfferContents(product), "Particles/Coin");
}

void StoreConfirmationAlert::AddNote(std::string text) {
  // Half of it, 32, equals the gap of the body column, so a change to one needs the other.
  constexpr float kTagHeight = 64;
  // The column's gap above this empty line is room for the note's upper half.
  body_->Add(View("Note room").Size(0, 0));
  PanelNode().Add(
      Tag(std::move(text), Palette::kMoss, 900).Pin(Anchor::kBottom, 0, -kTagHeight / 2));
}

// An offer goes to its own display whatever rewards it holds. Otherwise coins win over chips, and
// a missing or zero reward falls through: 0 coins and 50 chips show the chips. With neither,
// nothing is loaded.
void StoreConfirmationAlert::LoadIAP(const InAppPurchase& product) {
  const PurchaseReward* coins = product.LastReward(RewardType::kCoins);
  const PurchaseReward* chips = product.LastReward(RewardType::kChips);
  if (product.IsSpecialOffer()) {
    LoadSpecialOffer(product);
  } else if (coins && coins->amount > 0) {
    LoadCoinReward(coins->amount);
  } else if (chips && chips->amount > 0) {
    LoadChipReward(chips->amount);
  }
}

}  // namespace tarnwick
