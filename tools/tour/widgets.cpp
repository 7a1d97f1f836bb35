// A sheet of the building blocks and effects, apart from any screen.
#include "chapters.h"
#include "platform/core/enums.h"
#include "uikit/framer.h"
#include "widgets/card_list.h"
#include "widgets/dialog.h"
#include "widgets/effects.h"
#include "widgets/pie_chart.h"

namespace tarnwick {
namespace {

// Lays out controls, effects and menu cards on one sheet and photographs it three times: first the
// building blocks, then the cards in their place, then a dialog over the cards. The functions
// above TourWidgets return finished views by value, which their callers move into rows and
// columns. Where a view needs more than its factory sets, it is kept in a local and its component
// is reached with First<>, because that has to happen before the view is moved away.
View Controls() {
  View password = PasswordField("Password", 20).Width(420);
  password.First<InputField>().SetText("secret word");
  View disabled = PrimaryButton("Not now", {});
  disabled.First<Button>().SetInteractable(false);
  // The last button has a label too long for its width of 300, to show how it copes.
  return Column(Row(PrimaryButton("Continue", {}).With<Pulse>(),
                    SecondaryButton("Double XP", {}, "Icons/Video"), DangerButton("Forfeit", {}),
                    std::move(disabled), IconButton("Menu", {})),
                Row(TextField("E-mail address", 60).Width(520), std::move(password),
                    LinkButton("Forgot it?", {}),
                    SecondaryButton("A label that is far too long", {}).Width(300)))
      .Gap(44);
}

View Elements() {
  View bar = ProgressBar::Create(300, 22);
  bar.First<ProgressBar>().SetProgress(0.7f);
  const Framer::Settings coin{.frame = GetEngine().GetResources().GetSprites("Flip"),
                              .animationSpeed = 0.06f};
  return Row(Avatar(Palette::kPlum, 110), Tag("Free spin ready"), std::move(bar), Padlock(),
             Amount("Currency/Chip", "+350", "Chips"), Spinner(),
             Group().Size(110).With<Framer>(coin))
      .Gap(48);
}

// The burst comes last, so that its coins fly clear of the paragraph.
View Lettering() {
  // Latin, Greek, Cyrillic and Japanese stand in one sentence, so a script the fonts cannot draw
  // would show here.
  return Row(Paragraph("Body text wraps at its width, in any script: Ζωή, Зоя, 三枚のカード.", 620),
             Picture("Cards/Glow", ImageFit::Sliced)
                 .Size(520, 320)
                 .Holding(Picture("Cards/QH").Height(170).Rotation(12)),
             Group(Halo(380), Picture("Currency/Coin"), RewardBurst({"Particles/Coin"})).Size(320));
}

// Both sizes share the variant's colour and face. A small card then gets a padlock and is done; a
// big one gets a footer with the pie of games won and lost.
View VariantCard(GameVariant variant, CardSize size) {
  const Presentation shown = PresentationOf(variant);
  View card = MainMenuCard::Create(MenuCardType::GameMode, size, shown.color)
                  .Holding(CardFace(size, shown));
  if (size == CardSize::Small)
    return std::move(card).Holding(Padlock().Pin(Anchor::kTopRight, -24, -22));
  View pie = WonLostPie::Create(Tag("Tap to play", Palette::kGold));
  // Regular gets a record whose parts add up, 17 + 8 = 25; the other variants get an empty one, so
  // the sheet shows the pie in both states.
  pie.First<WonLostPie>().Show(variant == GameVariant::Regular ? GameRecord{17, 8, 25}
                                                               : GameRecord{});
  return std::move(card).Holding(CardFooter(std::move(pie)));
}

View Cards() {
  // Regular gets no small card, so the small list is one shorter than the big one. The index of 1
  // fits that gap as long as Regular is the first variant.
  CardList::Cards cards{.firstDualIndex = 1};
  for (const GameVariant variant : Enums::Values<GameVariant>()) {
    cards.big.push_back(VariantCard(variant, CardSize::Big));
    if (variant != GameVariant::Regular)
      cards.small.push_back(VariantCard(variant, CardSize::Small));
  }
  View list = CardList::Create(CardList::Snapping::ToEnds);
  list.First<CardList>().Show(std::move(cards));
  return list;
}

}  // namespace

void TourWidgets(const Tour& tour) {
  // Needs just the device from the setup: the widgets stand on a bare scene, with no game started.
  Headless sheet(tour.NewDevice().device);
  sheet.Scene().Add(Picture("Themes/Tarnwick/Background", ImageFit::Cover).Fill());
  // The reference is kept so that this column can be destroyed before the cards are added; the
  // background is a node of its own and stays.
  Node& controls = sheet.Scene().Add(Column(Ribbon("Widgets"), Controls(), Elements(), Lettering())
                                         .Gap(44)
                                         .Fill()
                                         .Backed(Surface::kBackdrop));
  // Half the default pause, to catch the burst while its coins are in flight.
  tour.Shoot(sheet, "widgets-controls-and-effects", 0.3f);

  controls.Destroy();
  sheet.Scene().Add(Cards());
  tour.Shoot(sheet, "widgets-cards");

  auto& dialog = Dialog::Create<Dialog>(sheet.Scene(), {.title = "You won!"});
  dialog.Fill(
      Column(Paragraph("A dialog follows its content, under a ribbon as wide as its title."),
             Row(Amount("Currency/Experience", "120", "Experience"),
                 Amount("Currency/Chip", "+350", "Chips"))
                 .Gap(90),
             Row(SecondaryButton("Later", {}), PrimaryButton("Continue", {})).Gap(40))
          .Gap(48));
  dialog.AddCloseButton({});
  // Added to the dialog's own node, so it belongs to the dialog and not to the sheet behind it.
  // The full second before the picture gives it time to spread.
  dialog.GetNode().Add(Confetti());
  tour.Shoot(sheet, "widgets-dialog", 1);
}

}  // namespace tarnwick
