// How a seat's panel looks.
#include <string>
#include <utility>
#include <vector>

#include "table/view/score_view.h"
#include "widgets/effects.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

constexpr float kPortraitSize = 88;
// Where the name and the tokens begin.
constexpr float kIndent = 112;
// The name sits at 21, so the two rows are 44 apart.
constexpr float kLowerRow = -23;
// Shared by the sockets and the token fan, so that token i lies over socket i.
constexpr float kTokenSpacing = 44;

constexpr BoxStyle Lifted(Color color, Color border) {
  BoxStyle style = Surface::Outlined(Surface::Pill(color), border, 4);
  style.shadow = Surface::kShadow;
  style.shadowBlur = 8;
  style.shadowDrop = 3;
  return style;
}

// Starts hidden and is switched on through the handle that the caller binds with As. The text
// comes in as a view, so its own handle can be bound beforehand.
View Disc(float size, Color color, Color border, View text) {
  return Panel(Lifted(color, border)).Size(size).With<PopIn>().Hidden().Holding(std::move(text));
}

// Binds `label` to the text so that ScoreView can set the number later. Lost tokens and gained
// points use the same spot, so they would overlap if one seat showed both.
View Change(Color color, Handle<Label>& label) {
  return Disc(78, color, Palette::kCream, Text("", Type::kTitle.Sized(40)).MaxWidth(64).As(label))
      .At(196, -42);
}

View Call(std::string_view picture, std::string text, Color color) {
  return Row(Picture(picture).Size(54), Text(std::move(text), Type::kStrong.Sized(32)))
      .Gap(8)
      .Padding({.left = 16, .right = 26})
      .Height(62)
      .Backed(Lifted(color, Palette::kCream))
      .At(-90, 80)
      .With<PopIn>()
      .Hidden();
}

}  // namespace

View SkullView::Create() {
  // The component has to exist before its handles can be bound, so the view is made first and the
  // children are bound through `skull`. The code counts on that reference staying valid while the
  // view is moved.
  View view = Panel(Surface::Pill(Palette::kInk)).Named("Skull").Fill().With<SkullView>();
  auto& skull = view.First<SkullView>();
  return std::move(view).Hidden().Holding(
      Picture("Table/Skull").Size(72).With<PopIn>().Hidden().As(skull.presentState_),
      Picture("Table/Skull").Size(72).As(skull.idleState_));
}

View ScoreView::Create(Color portrait) {
  // A border and a glow with no fill set, laid over the whole panel at opacity 0. SetCurrentPlayer
  // fades it in and out, so the node itself stays active.
  constexpr BoxStyle kCurrent{.radius = kRound,
                              .border = Palette::kGold,
                              .borderWidth = 5,
                              .shadow = Palette::kGold.WithAlpha(0.55f),
                              .shadowBlur = 16};
  View view = Panel(Surface::Outlined(Surface::kControlPill)).Size(430, 112).With<ScoreView>();
  auto& panel = view.First<ScoreView>();
  return std::move(view).Holding(
      Panel(kCurrent).Named("Current").Fill().Opacity(0).As(panel.currentFrame_),
      panel.Portrait(portrait).Pin(Anchor::kLeft, 12),
      Text("", Type::kStrong.Sized(30).Colored(kWhite).Aligned(Align::Start))
          .Tint(Palette::kCream)
          .Width(296)
          .Pin(Anchor::kLeft, kIndent, 21)
          .As(panel.nameLabel_),
      panel.Holdings().Pin(Anchor::kLeft, kIndent, kLowerRow), panel.Markers());
}

View ScoreView::Portrait(Color color) {
  View timer =
      Panel(Surface::Outlined(Surface::Pill(Palette::kNight), Palette::kGold, 4))
          .Named("Timer")
          .Fill()
          .Holding(Spinner(60).As(timerSpinner_), Text("", Type::kTitle.Sized(44)).As(timerLabel_));
  return Group(Avatar(color, kPortraitSize).As(playerImage_), SkullView::Create().As(skullImage_),
               std::move(timer).Hidden().As(timerIndicator_))
      .Size(kPortraitSize);
}

View ScoreView::Holdings() {
  std::vector<View> sockets;
  sockets.reserve(kStartingTokens);
  for (int i = 0; i < kStartingTokens; ++i) {
    // Each socket is 8 smaller than a token and starts 4 further in, which centers it in a slot of
    // kTokenSize. The left edges fall at 4, 48, 92 and so on.
    sockets.push_back(Panel(Surface::Pill(kBlack.WithAlpha(0.35f)))
                          .Size(kTokenSize - 8)
                          .Pin(Anchor::kLeft, 4 + kTokenSpacing * static_cast<float>(i)));
  }
  View points = Row(Icon("Star", 36, Palette::kGold),
                    Text("", Type::kTitle.Sized(36)).Named("Points").As(gameScoreLabel_),
                    Text("POINTS", Type::kCaption).At(0, -4));
  const TokenFanSettings row{.alignment = TokenAlignment::Left, .spacing = kTokenSpacing};
  // Where a player who is out kept tokens, so that the seat reads as empty at a glance.
  View out = Text("OUT", Type::kCaption.Sized(26).Colored(Palette::kMist)).Named("Out");
  // These parts lie over one another, and the variant decides which are seen: the sockets outside
  // Banking and NoElimination, the token label in Banking, the points in NoElimination. The width
  // leaves room for one token more than a player starts with.
  return Group(Group(std::move(sockets)).Fill().Hidden().As(tokenSockets_),
               std::move(out).Pin(Anchor::kLeft, 4).Hidden().As(outCaption_),
               Text("", Type::kTitle.Sized(32).Colored(Palette::kGold))
                   .At(130, 0)
                   .Hidden()
                   .As(tokenLabel_),
               std::move(points).Gap(10).Pin(Anchor::kLeft).Hidden().As(gameScoreBox_),
               View("Tokens").Fill().With<TokenFanController>(row).As(tokenFan_))
      .Size(kTokenSpacing * (kStartingTokens + 1), kTokenSize);
}

View ScoreView::Markers() {
  View score = Text("", Type::kTitle.Sized(46).Colored(Palette::kInk)).Named("Score").MaxWidth(76);
  // The five markers start hidden, inside Disc or Call, so a fresh panel shows none of them.
  return Group(
      Disc(92, Palette::kCream, Palette::kGold, std::move(score).As(scoreLabel_))
          .At(172, 80)
          .As(scoreImage_),
      Call("Table/Knock", "Knock!", Palette::kEmber).Named("Knock marker").As(knockView_),
      Call("Table/Crown", "Mornel!", Palette::kPlum).Named("Mornel marker").As(mornelView_),
      Change(Palette::kEmber, lostTokenLabel_).Named("Tokens lost").As(lostTokenPanel_),
      Change(Palette::kMoss, gainPointsLabel_).Named("Points gained").As(gainPointsPanel_));
}

}  // namespace tarnwick
