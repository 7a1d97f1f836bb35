/*
 * Builds the card of one bet level and can refill it for another. Create lays out an empty picture
 * and empty labels, each bound to a handle, and SetBetLevel fills them. One number picks the row
 * of kTables, the sprite and the amounts that CurrencyManager gives.
 */
#include "frontend/cards/online_bet_menu_card.h"

#include <array>
#include <string>

#include "economy/currency/currency_manager.h"
#include "widgets/palette.h"

namespace tarnwick {
namespace {

struct Table {
  const char* name;
  Color color;
};

constexpr std::array<Table, OnlineBetMenuCard::kLevelCount> kTables{{
    {"Meadow", Color::Hex(0x2F9468)},
    {"Lakeside", Palette::kSky},
    {"Campfire", Palette::kEmber},
    {"Twilight", Palette::kPlum},
    {"Summit", Color::Hex(0x44566A)},
}};

View Figure(std::string caption, Color color, Handle<Label>& label) {
  return Row(Text(std::move(caption), Type::kCaption.Colored(Palette::kCream.WithAlpha(0.75f))),
             Text("", Type::kTitle.Sized(38).Colored(color)).As(label))
      .Gap(10);
}

}  // namespace

View OnlineBetMenuCard::Create(int level) {
  View view = MainMenuCard::Create<OnlineBetMenuCard>(MenuCardType::OnlineBet, CardSize::Small,
                                                      Palette::kDeep);
  // Taken before the view is moved and used afterwards, so it relies on the component staying in
  // place when its View moves.
  auto& card = view.First<OnlineBetMenuCard>();
  view = std::move(view).Holding(Picture(Sprite()).Size(230, 150).At(0, 72).As(card.chipImage_),
                                 Text("", Type::kTitle.Sized(46)).At(0, -32).As(card.nameLabel_),
                                 Row(Figure("BET", Palette::kCream, card.betLabel_),
                                     Figure("WIN", Palette::kGold, card.winLabel_))
                                     .Gap(30)
                                     .Size(364, 62)
                                     .Backed(Surface::Pill(Palette::kNight.WithAlpha(0.55f)))
                                     .At(0, -104));
  // Has to follow Holding, since it writes through the handles that As binds there.
  card.SetBetLevel(level);
  return view;
}

void OnlineBetMenuCard::SetBetLevel(int level) {
  // The bounds check comes before any change: a level outside 0 to 4, -1 included, throws
  // std::out_of_range and leaves the card as it was.
  const Table& table = kTables.at(level);
  betLevel_ = level;
  SetColor(table.color);
  chipImage_->SetSprite("Bets/" + std::to_string(level));
  nameLabel_->SetText(table.name);
  betLabel_->SetText(std::to_string(CurrencyManager::ChipsBetForLevel(level)));
  winLabel_->SetText(std::to_string(CurrencyManager::ChipsWinningsForLevel(level)));
}

}  // namespace tarnwick
