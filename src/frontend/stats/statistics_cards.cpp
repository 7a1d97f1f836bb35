/*
 * Shows the counters of one variant on a strip of cards, one card for each difficulty. A card
 * keeps its own difficulty and reads its numbers anew when it is told a variant, so the strip only
 * has to pass the variant on. At the start the strip fills its cards and then scrolls to the
 * difficulty of the single-player configuration.
 */
#include "frontend/stats/statistics_cards.h"

#include <array>

#include "frontend/stats/game_records.h"
#include "widgets/palette.h"

namespace tarnwick {
namespace {

// Scroll positions, by difficulty.
constexpr std::array kThreeCardStops{0.34f, 0.5f, 0.66f, 0.0f};
constexpr std::array kFourCardStops{0.0f, 0.321f, 0.652f, 0.975f};

float NearestStop(float position) {
  if (position <= 0.18f) return kFourCardStops[0];
  if (position >= 0.83f) return kFourCardStops[3];
  return kFourCardStops[position > 0.5f ? 2 : 1];
}

// Binds the caller's handle to the number at the right, which stays empty until DifficultySelected
// fills it.
View Counter(std::string name, Color mark, Handle<Label>& label) {
  return Group(Panel(Surface::Pill(mark)).Size(20).Pin(Anchor::kLeft),
               Text(std::move(name), Type::kBody.Sized(30)).Pin(Anchor::kLeft, 36),
               Text("", Type::kTitle.Sized(38).Aligned(Align::End))
                   .Size(150, 50)
                   .Pin(Anchor::kRight)
                   .As(label))
      .Size(300, 54);
}

View NoGamesRing() {
  constexpr float kRim = 5;
  return Group(Panel(Surface::Pill(Palette::kDeep)).Fill(Insets::All(kRim)),
               Text("No games yet", Type::kStrong.Sized(30).Colored(Palette::kMist)).MaxWidth(170))
      .Fill()
      .Hidden();
}

}  // namespace

View StatisticsCard::Create(Difficulty difficulty) {
  const Presentation shown = PresentationOf(difficulty);
  View view = CardBody(CardSize::Big, shown.color).With<StatisticsCard>();
  auto& card = view.First<StatisticsCard>();
  card.difficulty_ = difficulty;
  return std::move(view).Holding(
      Row(Picture(shown.picture).Height(92), Text(shown.name, Type::kTitle.Sized(52)))
          .Gap(6)
          .At(-8, 264),
      RimmedPie(220)
          .At(0, 86)
          .As(card.gamesChart_)
          .Holding(NoGamesRing().Named("No games").As(card.noGamesRing_)),
      Column(Counter("Played", Palette::kCream, card.gamesPlayedLabel_),
             Counter("Won", Palette::kMoss, card.gamesWonLabel_),
             Counter("Lost", Palette::kEmber, card.gamesLostLabel_),
             Counter("Mornels", Palette::kGold, card.mornelLabel_))
          .Gap(0)
          .Padding(Insets::Symmetric(28, 16))
          .Backed(Surface::kWell)
          .Pin(Anchor::kBottom, 0, 34));
}

// The difficulty given here is not stored: a later UpdateGameMode goes back to the one set in
// Create.
void StatisticsCard::DifficultySelected(GameVariant variant, Difficulty difficulty) {
  const RecordScope scope{variant, difficulty};
  const GameRecord record = scope.Record();
  gamesPlayedLabel_->SetText(std::to_string(record.games));
  gamesWonLabel_->SetText(std::to_string(record.won));
  gamesLostLabel_->SetText(std::to_string(record.lost));
  mornelLabel_->SetText(std::to_string(scope.GetStatistic(StatisticType::Mornel)));
  gamesChart_->SetData(record.Slices());
  noGamesRing_->SetActive(record.games == 0);
}

View StatisticsCardView::Create(int cardCount) {
  View view = CardList::Create(CardList::Snapping::None).With<StatisticsCardView>();
  auto& strip = view.First<StatisticsCardView>();
  strip.list_ = view.First<CardList>();
  strip.list_->SnapBy({.target = NearestStop, .secondsForWholeList = 2, .longestSeconds = 0.3f});
  strip.list_->SetExtraWidth(-40);
  // The index doubles as the difficulty, so cards_ is in the order of the enum and cardCount must
  // not exceed its number of values.
  for (int index = 0; index < cardCount; ++index) {
    strip.list_->Append(
        StatisticsCard::Create(static_cast<Difficulty>(index)).As(strip.cards_.emplace_back()));
  }
  return view;
}

void StatisticsCardView::OnStart() {
  const GameConfiguration choice(GameType::Single);
  GameModeSelected(choice.Variant());
  // A normalized position depends on the measured width of the strip, so the layout is brought up
  // to date before scrolling.
  GetNode().UpdateLayout();
  DifficultySelected(choice.Difficulty());
}

void StatisticsCardView::GameModeSelected(GameVariant variant) {
  for (const auto& card : cards_) card->UpdateGameMode(variant);
}

void StatisticsCardView::DifficultySelected(Difficulty difficulty) {
  // Both arrays hold four floats, since the reference needs one type for either choice. The third
  // difficulty, index 2, stops at 0.66 among three cards and at 0.652 among four.
  const auto& stops = cards_.size() == 3 ? kThreeCardStops : kFourCardStops;
  list_->GetScrollView().SetNormalizedPosition(stops.at(static_cast<std::size_t>(difficulty)));
}

}  // namespace tarnwick
