/*
 * Lays out the menu cards and passes on their taps. A tap on a card made by MainMenuCard::Create
 * reaches CardTapped, which plays the sound and then emits EventHandler with the card as sender;
 * WhenTapped hooks a plain action onto that signal. A dual card takes a big card's place in a row
 * and holds small cards that handle their own taps.
 */
#include "widgets/main_menu_card.h"

#include "services/audio/sound_manager.h"
#include "widgets/palette.h"

namespace tarnwick {
namespace {

constexpr float kRadius = 32;
constexpr float kTextWidth = 368;
constexpr float kFooterHeight = 240;

}  // namespace

// Two small cards leave 680 - 2 * 325 = 30 between them in the height of a big one.
Vec2 SizeOf(CardSize size) { return {420, size == CardSize::Big ? 680 : 325}; }

View CardBody(CardSize size, Color color) {
  constexpr BoxStyle kLine = Surface::Outlined({.radius = 24}, Palette::kCream.WithAlpha(0.3f));
  return Panel(Surface::Raised(color, kRadius))
      .Named("Card")
      .Size(SizeOf(size).x, SizeOf(size).y)
      .Holding(Panel(kLine).Fill(Insets::All(10)));
}

View CardFace(CardSize size, const Presentation& shown) {
  if (size == CardSize::Small) {
    return Group(Picture(shown.picture).Size(250, 170).At(0, 56),
                 Text(shown.name, Type::kTitle.Sized(46)).Width(kTextWidth).At(0, -60),
                 Text(shown.blurb, Type::kBody.Sized(25)).Width(kTextWidth).At(0, -110));
  }
  return Group(Picture(shown.picture).Size(360, 260).At(0, 176),
               Text(shown.name, Type::kTitle).Width(kTextWidth).At(0, -4),
               Text(shown.blurb, Type::kBody.Sized(28)).Width(kTextWidth).At(0, -68));
}

View CardFooter(View content) {
  // Offsets count from the card's centre: (240 - 680) / 2 + 14 = -206, which is 14 above the
  // middle of the lowest 240 units.
  return Group(std::move(content)).At(0, (kFooterHeight - SizeOf(CardSize::Big).y) / 2 + 14);
}

void MainMenuCard::CardTapped() {
  SoundManager::PlaySound(Sounds::ButtonTap);
  EventHandler(*this);
}

void MainMenuCard::SetColor(Color color) {
  // Uses the same radius as CardBody, so that only the colour changes. The node has to carry a
  // Box.
  GetNode().Get<Box>()->SetStyle(Surface::Raised(color, kRadius));
}

void MainMenuCard::ShowFace(CardSize size, const Presentation& shown) {
  SetColor(shown.color);
  // Only a face from an earlier call is removed; content added in other ways stays.
  if (face_) face_->Destroy();
  face_ = GetNode().Add(CardFace(size, shown));
  // At the back, so that the inner line and whatever else the card holds stay in front of a face
  // that was added later.
  face_->SetSiblingIndex(0);
}

View WhenTapped(View card, Action action) {
  // Connecting adds to the signal, so a second call makes both actions run. The view has to
  // contain a MainMenuCard.
  card.First<MainMenuCard>().EventHandler.connect(
      [action = std::move(action)](MainMenuCard&) { action(); });
  return card;
}

View DualMenuCard::Create() {
  const Vec2 big = SizeOf(CardSize::Big);
  const Vec2 small = SizeOf(CardSize::Small);
  View view = View("Dual").Size(big.x, big.y).With<DualMenuCard>();
  auto& card = view.First<DualMenuCard>();
  card.type = MenuCardType::Dual;
  return std::move(view).Holding(
      Group().Size(small.x, small.y).Pin(Anchor::kTop).As(card.topSection_),
      Group().Size(small.x, small.y).Pin(Anchor::kBottom).As(card.bottomSection_));
}

void DualMenuCard::AddCard(View card) {
  // Depends on how many cards were added before. Nothing is replaced, so a third card would share
  // the bottom section with the second.
  Node& section = cards_.empty() ? *topSection_ : *bottomSection_;
  // Position and scale are reset, so a card that was placed or scaled elsewhere still sits
  // squarely in its section.
  cards_.emplace_back(section.Add(std::move(card).At(0, 0).Scale(1)));
}

}  // namespace tarnwick
