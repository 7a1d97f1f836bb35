/*
 * Shows the themes of the chosen category as cards and lets the player use or buy them. A tap on
 * an owned theme writes it to the settings, and a tap on another opens the purchase alert, which
 * unlocks and selects the theme or sends the player to a currency page. The settings hold the
 * theme in use, and their update signal makes the cards refresh their marks.
 */
#include "economy/store/theme_store.h"

#include "economy/currency/currency_manager.h"
#include "economy/store/product_looks.h"
#include "economy/themes/theme_manager.h"
#include "services/analytics/analytics_manager.h"
#include "widgets/buttons.h"
#include "widgets/effects.h"
#include "widgets/elements.h"

namespace tarnwick {

View ThemeMenuCard::Create(const ThemeConfiguration& theme) {
  View view =
      MainMenuCard::Create<ThemeMenuCard>(MenuCardType::Themes, CardSize::Big, theme.Color());
  view.First<ThemeMenuCard>().LoadTheme(theme);
  return view;
}

void ThemeMenuCard::LoadTheme(const ThemeConfiguration& theme) {
  // A pointer and not a copy, so the theme must outlive the card. It is set first because
  // IsPurchased, used by the update below, reads it.
  theme_ = &theme;
  const auto picture = [&](std::string_view image, ImageFit fit = ImageFit::Contain) {
    return Picture(ThemeSprite(theme, image), fit);
  };
  GetNode().SetName(theme.Name());
  GetNode().Add(Group(picture(ThemeImage::kBlurredBackground, ImageFit::Cover)
                          .Fill(Insets::All(12))
                          .Rounded(22),
                      picture(ThemeImage::kIcon).Size(170).At(0, 222),
                      picture(ThemeImage::kLogo).Size(370, 92).At(0, 82),
                      ThemeCards(theme, 200).At(0, -86),
                      Group(PriceTag(theme.Cost(), theme.CostsCoins()).As(cost_),
                            Tag("Use", Palette::kLake).As(purchased_),
                            Tag("In use", Palette::kMoss).As(selected_))
                          .At(0, -268))
                    .Fill());
  UpdateCurrentTheme();
}

// A theme that costs nothing counts as owned without an unlock on record.
bool ThemeMenuCard::IsPurchased() const {
  return theme_->Cost() == 0 || CurrencyManager::IsThemeUnlocked(ThemeId());
}

// Exactly one of the three marks is active: the price if the theme is not owned, Use if it is, and
// In use for the current theme, owned or not.
void ThemeMenuCard::UpdateCurrentTheme() {
  const bool isCurrent = SettingsAccessLayer::GetTheme() == ThemeId();
  cost_->SetActive(!IsPurchased() && !isCurrent);
  purchased_->SetActive(IsPurchased() && !isCurrent);
  selected_->SetActive(isCurrent);
  // A disabled button would be dimmed, and this is the card that should stand out.
  GetNode().SetInteractive(!isCurrent);
}

View ThemePurchaseAlert::Create() {
  return Panel(Surface::kBackdrop)
      .Named("ThemePurchase")
      .Fill()
      .Blocking()
      .Hidden()
      .With<ThemePurchaseAlert>();
}

void ThemePurchaseAlert::PurchaseTheme(const std::string& themeId) {
  selectedTheme_ = ThemeManager::GetConfigurationForTheme(themeId);
  // An unknown id ends here, before the alert is rebuilt or shown.
  if (!selectedTheme_) return;
  const ThemeConfiguration& theme = *selectedTheme_;
  GetNode().DestroyChildren();
  GetNode().Add(Column(Picture(ThemeSprite(theme, ThemeImage::kBackground), ImageFit::Cover)
                           .Size(900, 480)
                           .Rounded(28)
                           .Holding(ThemeCards(theme, 190).Pin(Anchor::kBottomRight, -30, 24)),
                       Row(Picture(ThemeSprite(theme, ThemeImage::kIcon)).Size(100),
                           Text(theme.Name(), Type::kTitle).MaxWidth(500),
                           PriceTag(theme.Cost(), theme.CostsCoins())),
                       Row(SecondaryButton("Not now", On(&ThemePurchaseAlert::CancelPurchase)),
                           PrimaryButton("Buy", On(&ThemePurchaseAlert::ConfirmPurchase)))
                           .Gap(40))
                    .Gap(30)
                    .Padding({36, 36, 36, 56})
                    .Backed(Surface::kPanel)
                    .With<PopIn>());
  GetNode().SetActive(true);
}

void ThemePurchaseAlert::ConfirmPurchase() {
  // Taken before ClearStatus, so that nothing below reads selectedTheme_ again.
  const ThemeConfiguration& theme = *selectedTheme_;
  ClearStatus();
  // A refusal leads to the page for the theme's currency: one priced in chips asks for Chips, and
  // the theme in use stays.
  if (!CurrencyManager::UnlockTheme(theme.Id(), true)) {
    return DisplayStore(theme.CostsCoins() ? StorePageType::Coins : StorePageType::Chips);
  }
  SettingsAccessLayer::UpdateTheme(theme.Id());
  AnalyticsManager::LogThemeStoreEvent(false, true, theme.Id());
  PurchaseDone(theme.Id());
}

bool ThemePurchaseAlert::OnKey(Key key) {
  if (key == Key::Escape) CancelPurchase();
  return key == Key::Escape;
}

void ThemeStoreDialog::OnStart() {
  OnLayoutUpdated();
  SettingsAccessLayer::ThemeSettingUpdated().connect(On(&ThemeStoreDialog::UpdateMarks));
}

void ThemeStoreDialog::OnLayoutUpdated() {
  View list = CardList::Create(CardList::Snapping::None).At(0, -6);
  for (const ThemeConfiguration& theme : ThemeManager::Themes()) {
    // StoreManager writes the category before it loads this page, so the filter sees the new
    // choice.
    if (theme.Category() != SettingsAccessLayer::GetThemeCategory()) continue;
    View card = ThemeMenuCard::Create(theme);
    card.First<ThemeMenuCard>().EventHandler.connect(On(&ThemeStoreDialog::CardTapped));
    list.First<CardList>().Append(std::move(card));
  }
  // The old list goes just before the new one is added, so a repeated call leaves one list.
  GetNode().DestroyChildren();
  GetNode().Add(std::move(list));
}

void ThemeStoreDialog::CardTapped(MainMenuCard& sender) {
  // The cast holds because OnLayoutUpdated connects this handler to ThemeMenuCard objects.
  const auto& card = static_cast<const ThemeMenuCard&>(sender);
  if (!card.IsPurchased()) return themePurchaseAlert_->PurchaseTheme(card.ThemeId());
  AnalyticsManager::LogThemeStoreEvent(true, false, card.ThemeId());
  SettingsAccessLayer::UpdateTheme(card.ThemeId());
}

// Marks are changed in place, so the cards and the list stay as they are when the theme changes.
void ThemeStoreDialog::UpdateMarks() {
  for (ThemeMenuCard* card : GetNode().GetAll<ThemeMenuCard>()) card->UpdateCurrentTheme();
}

}  // namespace tarnwick
