/*
 * Builds the frame around the store page and keeps its texts current. Create wires the buttons to
 * the signals, and the store then calls ShowPage or ShowCategory on a page change, which replaces
 * the title and the tabs. OnUpdate reads the balances afresh and rewrites the information line
 * from the page kept in page_, except on the themes page, where ShowCategory sets that line.
 */
#include "economy/store/store_chrome.h"

#include <array>

#include "economy/badge/balance_pill.h"
#include "economy/currency/currency_manager.h"
#include "platform/core/enums.h"
#include "widgets/buttons.h"
#include "widgets/screen_parts.h"

namespace tarnwick {
namespace {

struct PageTexts {
  const char* title;
  const char* info;
};

// Indexed by the value of StorePageType, so the rows must keep the order of the enum: Jokers is 3
// and finds the fourth row.
constexpr std::array<PageTexts, 6> kPages{{
    {"Coins", "Coins unlock variants and themes, and buy jokers."},
    {"Chips", "Chips are your stake in online matches."},
    {"Themes", ""},
    {"Jokers", "A joker counts as an ace in your hand, or as a ten beside one."},
    {"Special offer", ""},
    {"Unlock", "Unlock it once, and it is yours to keep."},
}};

constexpr std::array kCategoryInfo{
    "The lake through the turning year.",
    "Something for a festive night.",
    "Classic tables for serious play.",
    "Places that you will find nowhere else.",
};

// None is -1, which the cast turns into a huge index, and at() then throws, so callers must rule
// None out first.
const PageTexts& TextsOf(StorePageType page) { return kPages.at(static_cast<std::size_t>(page)); }

std::string InfoFor(StorePageType page) {
  if (page == StorePageType::Jokers) {
    return fmt::format("{} You have {}.", TextsOf(page).info,
                       CurrencyManager::CurrentJokerBalance());
  }
  if (page == StorePageType::Special && CurrencyManager::IsSpecialOfferAvailable()) {
    return "Ends in " + CurrencyManager::TimeLeftForSpecialOffer();
  }
  return TextsOf(page).info;
}

}  // namespace

View StoreChrome::Create() {
  View view = View("Chrome").Fill().With<StoreChrome>();
  auto& chrome = view.First<StoreChrome>();
  // A copied sigc::signal shares the slots of its source, so these bound copies also reach slots
  // that the store connects later.
  const auto opens = [&](StorePageType page) { return sigc::bind(chrome.TabTapped, page); };
  return std::move(view).Holding(
      IconButton("Close", chrome.CloseTapped).Pin(Anchor::kTopLeft, 37, -37),
      ScreenTitle("").As(chrome.title_),
      Text("", Type::kBody.Sized(30)).Size(1500, 44).Pin(Anchor::kTop, 0, -138).As(chrome.info_),
      Row(BalancePill("CoinBalance", "Currency/Coin", chrome.coins_, opens(StorePageType::Coins))
              .As(chrome.coinButton_),
          BalancePill("ChipBalance", "Currency/Chip", chrome.chips_, opens(StorePageType::Chips))
              .As(chrome.chipsButton_))
          .Pin(Anchor::kTopRight, -44, -40),
      Row().Gap(16).Pin(Anchor::kBottom, 0, 46).As(chrome.tabs_),
      BackButton(chrome.BackTapped).Hidden().As(chrome.buttonBack_));
}

void StoreChrome::ShowPage(StorePageType page, std::span<const StorePageType> tabs) {
  page_ = page;
  title_->SetText(TextsOf(page).title);
  tabs_->DestroyChildren();
  for (const StorePageType tab : tabs)
    AddTab(TextsOf(tab).title, tab == page, sigc::bind(TabTapped, tab));
}

void StoreChrome::ShowCategory(ThemeCategory category) {
  // With no tabs passed, ShowPage clears the row, and the loop below fills it with the categories.
  ShowPage(StorePageType::Themes, {});
  for (const ThemeCategory tab : Enums::Values<ThemeCategory>()) {
    if (tab == ThemeCategory::None) continue;
    AddTab(Enums::Name(tab), tab == category, sigc::bind(CategoryTapped, tab));
    if (tab == category) info_->SetText(kCategoryInfo.at(static_cast<std::size_t>(tab)));
  }
}

void StoreChrome::EnableBalances(bool coins, bool chips) {
  SetBalancePillEnabled(*coinButton_, coins);
  SetBalancePillEnabled(*chipsButton_, chips);
}

// The check for None keeps InfoFor from an index out of range before the first page is shown;
// OnStart runs this too.
void StoreChrome::OnUpdate(float) {
  coins_->SetText(std::to_string(CurrencyManager::CurrentBalance()));
  chips_->SetText(std::to_string(CurrencyManager::CurrentChipsBalance()));
  if (page_ != StorePageType::None && page_ != StorePageType::Themes)
    info_->SetText(InfoFor(page_));
}

void StoreChrome::AddTab(const std::string& name, bool isCurrent, Action action) {
  const BoxStyle look =
      isCurrent ? Surface::Pill(Palette::kCream) : Surface::Outlined(Surface::Pill());
  View tab =
      Panel(look)
          .Named(name + " tab")
          .Size(250, kTouchSize)
          .Holding(Text(name, Type::kStrong.Colored(isCurrent ? Palette::kInk : Palette::kMist))
                       .FillWidth(20));
  // The current tab gets no tap action, so a page cannot be reloaded from its own tab.
  tabs_->Add(isCurrent ? std::move(tab) : std::move(tab).OnTap(WithTapSound(std::move(action))));
}

}  // namespace tarnwick
