/*
 * Builds the node tree of a table in one of three layouts and fills the handles of its Table,
 * through which the highlights and the touch code find the parts. TableView makes the root with
 * its GameView first, because TableBuilder takes the Table from it. The builder adds two layers,
 * the play surface and the panels. The middle of the table depends on the layout, while the seats
 * and the controls are added on every table. Handles of parts that a layout leaves out are not set
 * here, so their users must expect that.
 */
#include "table/view/table_layout.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "table/view/game_view.h"
#include "table/view/table_parts.h"
#include "table/view/token_fan_controller.h"
#include "table/view/turn_caption.h"
#include "widgets/buttons.h"
#include "widgets/effects.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

// By how much a highlight is wider and higher than the cards in it.
constexpr float kHandPadding = 56;
constexpr float kPilePadding = 30;
// Of the cards in the middle, where it holds more than two piles.
constexpr float kCrowdedScale = 0.86f;

constexpr TextStyle kTableCaption{
    .font = Font::Heavy, .size = 24, .color = Palette::kCream.WithAlpha(0.8f)};

// The rows of SeatPlans fill these fields by position, so a change of their order here has to be
// made in the four rows as well.
struct SeatPlan {
  std::string name;
  Color color;
  Spot panel;
  Spot hand;
  // From the hand to the dealer's left hand; the right one lies opposite.
  Vec2 dealHandOffset;
  Spot dealLocation;
};

// The index is the seat number, and row 0 is the player's own seat for AddSeat. The rows are built
// on the first call and shared by later ones.
const std::array<SeatPlan, kOfflinePlayerCount>& SeatPlans() {
  static const std::array<SeatPlan, kOfflinePlayerCount> kPlans = {{
      {"Bottom",
       Palette::kLake,
       {{-715, -424}, {-0.7f, -0.7f}},
       {{0, -366}, {0, -0.7f}},
       {-228, 0},
       {{0, -720}, {0, -1}}},
      {"Left",
       Palette::kMoss,
       {{-715, 236}, {-0.7f, 0.2f}},
       {{-735, 54}, {-0.7f, 0.2f}},
       {0, 88},
       {{-1100, 60}, {-1, 0}}},
      {"Top",
       Palette::kPlum,
       {{290, 400}, {0, 0.7f}},
       {{-170, 412}, {0, 0.7f}},
       {-118, 0},
       {{0, 720}, {0, 1}}},
      {"Right",
       Palette::kEmber,
       {{715, 236}, {0.7f, 0.2f}},
       {{735, 54}, {0.7f, 0.2f}},
       {0, 88},
       {{1100, 60}, {1, 0}}},
  }};
  return kPlans;
}

Spot Middle(float x, float y) { return {{x, y}}; }

// Adds the parts of a table to their layers, and tells the Table of each.
class TableBuilder {
 public:
  // The members are initialised in the order of their declaration, so the play surface joins the
  // root before the panels.
  TableBuilder(Node& root, GameView& view)
      : view_(view),
        table_(view.GetTable()),
        surface_(root.Add(View("Play surface").Fill().As(table_.playSurface))),
        panels_(root.Add(View("Panels").Fill())) {}

  // Each spot gets its tray, highlight, overlay and fan in that order. TableTouch picks from the
  // deck or the pile by testing the overlays, which are as large as the highlights, so a touch on
  // the padding beside the cards counts too.
  void AddPiles(Spot deck, Spot pile, float scale) {
    const Vec2 card = kCardSize * scale;
    const Vec2 frame = card + kPilePadding;
    for (const Spot& spot : {deck, pile}) Lay(spot, Tray(card));
    Lay(deck, Highlight("Deck highlight", frame).As(table_.deckHighlight));
    Lay(pile, Highlight("Pile highlight", frame).As(table_.discardHighlight));
    Lay(deck, View("Deck").Size(frame.x, frame.y).As(table_.deckOverlay));
    Lay(pile, View("Pile").Size(frame.x, frame.y).As(table_.discardOverlay));

    CardFanSettings stack = Stacked(scale);
    Lay(pile, Fan("Pile fan", card, stack).As(table_.discardFan));
    // Changed only once the pile's fan has been made, so that the limit goes to the deck's fan
    // alone.
    stack.maxCardCount = 2;
    Lay(deck, Fan("Deck fan", card, stack).As(table_.deckFan));
  }

  void AddBank() {
    const Spot deck = Middle(-414, 22);
    const Spot pile = Middle(-196, 22);
    const Spot widow = Middle(232, 22);
    AddPiles(deck, pile, kCrowdedScale);
    AddTableHand("Widow", widow, 182, table_.widowFan, table_.widowHighlight);
    // The first pair sets the type of the list, and the braced ones after it are converted to that
    // type.
    for (const auto& [spot, name] : {std::pair(deck, "DECK"), {pile, "PILE"}, {widow, "WIDOW"}}) {
      Lay(spot.Moved(0, 162), Text(name, kTableCaption));
    }

    // The tokens scatter by up to this much each way. A token is 40 wide, so one that lies 19 off
    // the centre reaches 19 + 20 = 39, which is just half of the well's 40 + 2 * 19 = 78.
    constexpr float kPotSpread = 19;
    View tokens =
        View("Pot tokens").With<TokenFanController>(TokenFanSettings{.spacing = kPotSpread});
    // Where the tokens land, so that an empty pot reads as empty rather than as a gap.
    View well = Panel(Surface::Pill(kBlack.WithAlpha(0.3f))).Size(kTokenSize + 2 * kPotSpread);
    View pot = Plaque(96, Picture("Table/Pot").Size(84),
                      Text("", Type::kTitle.Sized(52).Colored(Palette::kGold)).As(table_.potLabel),
                      Group(std::move(well), std::move(tokens).As(table_.tokenFan)).Size(90));
    Hang({{0, 258}, {0, 0.25f}}, std::move(pot).Named("Pot").Hidden().As(table_.potPanel));
    panels_.Add(Counter("BONUS HAND", table_.bonusRoundLabel).As(table_.bonusRoundPanel));
  }

  // No deck is laid here and neither overlay is set, so TableTouch finds cards to pick only in the
  // left and the right hand, not on the small pile.
  void AddTableHands(const TableActions& actions) {
    const Spot left = Middle(-238, 96);
    const Spot right = Middle(238, 96);
    AddTableHand("Left hand", left, 118, table_.leftFan, table_.leftHighlight);
    AddTableHand("Right hand", right, 118, table_.rightFan, table_.rightHighlight);
    // What is thrown away lies here, in the corner and out of the way: the card after a joker, and
    // a table hand that was refreshed.
    constexpr float kThrownScale = 0.5f;
    const Spot pile{{720, 400}, {0.7f, 0.7f}};
    const Vec2 card = kCardSize * kThrownScale;
    Lay(pile, Tray(card));
    Lay(pile.Moved(-card.x / 2 - 56, 0), Text("PILE", kTableCaption));
    Lay(pile, Fan("Pile fan", card, Stacked(kThrownScale)).As(table_.discardFan));
    View leftButtons =
        SideButtons("left", HandSelectSource::Left, actions, table_.refreshLeftButtons);
    View rightButtons =
        SideButtons("right", HandSelectSource::Right, actions, table_.refreshRightButtons);
    // The group fills the panels because Put anchors a view within its parent: in a smaller group
    // the spots would mean other places. One handle shows or hides both sides.
    panels_.Add(Group(left.Moved(0, -194).Put(std::move(leftButtons)),
                      right.Moved(0, -194).Put(std::move(rightButtons)))
                    .Fill()
                    .Hidden()
                    .As(table_.switchButtons));
  }

  void AddSeat(int index, bool withDealHands) {
    const SeatPlan& plan = SeatPlans().at(index);
    Seat& seat = table_.seats.at(index);
    const bool isOwn = index == 0;
    const Vec2 size = isOwn ? Vec2(840, 310) : Vec2(360, 180);
    const CardFanSettings arc{.alignment = CardAlignment::Arc,
                              .spacing = isOwn ? 184.0f : 82.0f,
                              .cardScale = isOwn ? 1.1f : 0.62f,
                              .compactToFit = true,
                              .arcDistance = isOwn ? 28.0f : 16.0f,
                              .arcAngle = 14};
    Lay(plan.hand, Fan(plan.name + " seat hand", size, arc).As(seat.hand));
    Lay(plan.dealLocation, View().As(seat.dealLocation));
    if (isOwn) {
      Lay(plan.hand.Moved(0, 17),
          Highlight("Hand highlight", size + kHandPadding).As(table_.handHighlight));
    }
    if (withDealHands) AddDealHands(plan, seat, isOwn);
    Hang(plan.panel, ScoreView::Create(plan.color).Named(plan.name + " seat").As(seat.panel));
  }

  void AddControls(const TableActions& actions) {
    Hang(kButtonCorner.Moved(-250, 0), KnockButton::Create(view_.On(&GameView::KnockButtonClicked))
                                           .Hidden()
                                           .As(table_.knockButton));
    Hang({{0, -142}, {0, -0.3f}}, Plaque(64, Text("", Type::kStrong).As(table_.messageLabel))
                                      .Named("Message")
                                      .With<PopIn>()
                                      .Hidden()
                                      .As(table_.messagePanel));
    Hang(SeatPlans()[0].panel.Moved(0, 216), MornelWarning().As(table_.mornelWarning));
    Hang(kButtonCorner.Moved(-170, 110), TurnCaption::Create(view_));
    panels_.Add(Counter("HAND", table_.currentRoundLabel).As(table_.roundPanel));
    panels_.Add(IconButton("Help", actions.hint)
                    .Named("Hint")
                    .Pin(Anchor::kTopLeft, 150, -36)
                    .As(table_.hintButton));
  }

 private:
  void Lay(Spot spot, View view) { surface_.Add(spot.Put(std::move(view))); }
  void Hang(Spot spot, View view) { panels_.Add(spot.Put(std::move(view))); }

  // The width is one card plus the gaps between kHandSize cards, one fewer than there are cards.
  // The two handles are references into the Table and are filled here.
  void AddTableHand(const std::string& name, Spot spot, float spacing,
                    Handle<CardFanController>& fan, Handle<CardHighlighter>& highlight) {
    const Vec2 size = kCardSize * kCrowdedScale + Vec2(spacing * (kHandSize - 1), 0);
    Lay(spot, Tray(size));
    Lay(spot, Highlight(name + " highlight", size + kPilePadding).As(highlight));
    Lay(spot, Fan(name, size, {.spacing = spacing, .cardScale = kCrowdedScale}).As(fan));
  }

  // For the seat on the left, the hand is at y 54 and the offset is 88 upwards. The centre goes
  // down to 54 - 88 = -34, which puts the first hand at 54 and the second at -122. The own seat's
  // hands lie side by side instead, at x -228 and 228.
  void AddDealHands(const SeatPlan& plan, Seat& seat, bool isOwn) {
    const Vec2 offset = plan.dealHandOffset;
    // At the sides the two lie one below the other, the first where the hand will be.
    const Spot centre = plan.hand.Moved(0, isOwn ? 14 : -offset.y);
    const Spot left = centre.Moved(offset.x, offset.y);
    const Spot right = centre.Moved(-offset.x, -offset.y);
    const CardFanSettings row{.spacing = isOwn ? 96.0f : 48.0f, .cardScale = isOwn ? 0.95f : 0.56f};
    Lay(left, Fan(plan.name + " left deal", kCardSize, row).As(seat.leftDealHand));
    Lay(right, Fan(plan.name + " right deal", kCardSize, row).As(seat.rightDealHand));
    // The Table has one handle for each choice highlight, and TableTouch reads the player's choice
    // from those two frames, so no other seat may fill them.
    if (!isOwn) return;
    const Vec2 frame = kCardSize * row.cardScale + kHandPadding;
    Lay(left, Highlight("Left choice", frame).As(table_.leftHandHighlight));
    Lay(right, Highlight("Right choice", frame).As(table_.rightHandHighlight));
    panels_.Add(Group(left.Moved(0, frame.y / 2).Put(Tag("From the table", Palette::kLake)),
                      right.Moved(0, frame.y / 2).Put(Tag("Dealt to you", Palette::kPlum)))
                    .Fill()
                    .Hidden()
                    .As(table_.handChoiceMarks));
  }

  static View SideButtons(const std::string& name, HandSelectSource side,
                          const TableActions& actions, Handle<Node>& refreshButton) {
    ButtonLook look = ButtonLook::Tinted(Palette::kPlum);
    look.text.size = 34;
    // Used only during this call, so it may capture the look by reference. The button keeps its
    // own copy of the slot and the side, made by sigc::bind.
    const auto button = [&](const std::string& text, const auto& action) {
      return ButtonFace(text, look)
          .Named(text + " " + name)
          .Size(210, kTouchSize)
          .OnTap(WithTapSound(sigc::bind(action, side)));
    };
    return Row(button("Swap", actions.swap), button("Refresh", actions.refresh).As(refreshButton))
        .Gap(16);
  }

  GameView& view_;
  Table& table_;
  Node& surface_;
  Node& panels_;
};

}  // namespace

// Anchors the view part of the way to an edge, then takes that distance off the offset again, so
// that at the reference resolution it lies exactly at the spot. With an edge of 0.7 the anchor is
// 0.35 of the width from the centre: on a screen 200 wider than the reference, the view moves 70
// outwards. An edge of 0 keeps it at a fixed distance from the centre.
View Spot::Put(View view) const {
  const Vec2 anchor = Anchor::kCentre + edge / 2.0f;
  view.GetNode().SetAnchors(anchor, anchor);
  view.GetNode().SetOffset(at - edge * kReferenceResolution / 2.0f);
  return view;
}

View TableView(TableLayout layout, const TableActions& actions) {
  View root = View("Table").Fill().With<GameView>();
  // Added before the builder makes its layers, so it comes before them among the root's children.
  if (layout == TableLayout::Standard) root.GetNode().Add(Picture("Table/Ring").At(0, 30));
  TableBuilder table(root.GetNode(), root.First<GameView>());
  if (layout == TableLayout::Switch) {
    table.AddTableHands(actions);
  } else if (layout == TableLayout::Banking) {
    table.AddBank();
  } else {
    table.AddPiles(Middle(-136, 62), Middle(136, 62), 1);
  }
  for (int seat = 0; seat < kOfflinePlayerCount; ++seat) {
    table.AddSeat(seat, layout == TableLayout::Switch);
  }
  table.AddControls(actions);
  return root;
}

}  // namespace tarnwick
