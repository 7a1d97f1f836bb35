// How the player's badge is drawn.
#include "economy/badge/badge_surface.h"
#include "economy/badge/balance_pill.h"
#include "economy/badge/player_info_node.h"
#include "widgets/buttons.h"
#include "widgets/elements.h"

namespace tarnwick {

// What differs between the badge in the top bar and the one in a dialog; PlayerPill works out the
// other measures from these.
struct PlayerInfoNode::PillMetrics {
  Vec2 size;
  float nameSize;
  float levelSize;
  float barHeight;
};

namespace {

constexpr float kMargin = 44;
constexpr float kPillLeft = 160;
// Enough to keep the two balances apart on a small screen, where everything is drawn smaller.
constexpr float kBalanceGap = 48;

}  // namespace

View PlayerInfoNode::TopBar(PlayerInfoOptions options) {
  View bar = View("PlayerInfo").With<PlayerInfoNode>(options);
  // The component has to exist before its children are drawn, because As fills its handles and On
  // binds its methods.
  auto& badge = bar.First<PlayerInfoNode>();
  View player =
      badge.PlayerPill({.size = {440, 104}, .nameSize = 32, .levelSize = 22, .barHeight = 16})
          .Named("Profile")
          .OnTap(WithTapSound(badge.On(&PlayerInfoNode::PlayerInfoTapped)));
  View coins = BalancePill("CoinBalance", "Currency/Coin", badge.currencyLabel_,
                           badge.On(&PlayerInfoNode::CurrencyButtonTapped));
  View chips = BalancePill("ChipBalance", "Currency/Chip", badge.chipsLabel_,
                           badge.On(&PlayerInfoNode::ChipsButtonTapped));
  // The player ends 160 + 440 = 600 from the left, and the balances take 44 + 2 * 256 + 48 = 604
  // from the right; what lies between them is free for the holder.
  return std::move(bar)
      .Pin(Anchor::kTop)
      .FillWidth()
      .Height(kTopBarHeight)
      .Holding(std::move(player).Pin(Anchor::kLeft, kPillLeft).As(badge.playerButton_),
               Row(std::move(coins).As(badge.currencyElement_), std::move(chips))
                   .Gap(kBalanceGap)
                   .Pin(Anchor::kRight, -kMargin),
               badge.OfferTag().Pin(Anchor::kRight, -kMargin, -72));
}

View PlayerInfoNode::Pill(PlayerInfoOptions options) {
  const PillMetrics metrics{.size = {680, 144}, .nameSize = 42, .levelSize = 28, .barHeight = 22};
  // Only the handles inside the player's pill are bound here. The button, the balances and the
  // offer tag stay unset, which is why PlayerInfoNode tests those handles before it uses them.
  View view = View("PlayerInfo").Size(metrics.size.x, metrics.size.y).With<PlayerInfoNode>(options);
  View pill = view.First<PlayerInfoNode>().PlayerPill(metrics);
  return std::move(view).Holding(std::move(pill));
}

View PlayerInfoNode::PlayerPill(const PillMetrics& metrics) {
  const float height = metrics.size.y;
  // These follow the height, so the badge keeps its proportions in both sizes. At 440 x 104 the
  // text starts at 110.24 and has 440 - 110.24 - 41.6 = 288.16 of width; the level takes 22 * 4.4
  // = 96.8 of that and leaves 191.36 to the bar.
  const float inset = height * 0.1f;
  const float textLeft = height * 1.06f;
  const float rightMargin = height * 0.4f;
  const float textWidth = metrics.size.x - textLeft - rightMargin;
  const float levelWidth = metrics.levelSize * 4.4f;
  const float levelY = -height * 0.2f;
  const TextStyle name = Type::kStrong.Sized(metrics.nameSize).Aligned(Align::Start);
  const TextStyle level = Type::kNote.Sized(metrics.levelSize).Aligned(Align::Start);
  return Panel(kBadgeSurface)
      .Size(metrics.size.x, height)
      .Holding(
          Picture(Sprite(), ImageFit::Cover)
              .Size(height - 2 * inset)
              .Rounded(kRound)
              .Pin(Anchor::kLeft, inset)
              .As(playerImage_)
              .Holding(Picture(Sprite()).Named("Overlay").Fill().Hidden().As(overlayImage_)),
          Text("", name)
              .Width(textWidth)
              .Pin(Anchor::kLeft, textLeft, height * 0.18f)
              .As(nameLabel_),
          Text("", level).Width(levelWidth).Pin(Anchor::kLeft, textLeft, levelY).As(levelLabel_),
          ProgressBar::Create(textWidth - levelWidth, metrics.barHeight)
              .Pin(Anchor::kRight, -rightMargin, levelY)
              .As(fillBar_));
}

// Hidden until UpdateOfferTag finds an offer running. The fixed width of the time keeps the tag
// from changing size as it counts down.
View PlayerInfoNode::OfferTag() {
  const TextStyle style = Type::kStrong.Sized(24);
  return Row(Icon("Gift", 28), Text("Special offer", style),
             Text("", style).Width(108).As(specialOfferExpiry_))
      .Named("SpecialOfferTag")
      .Gap(10)
      .Padding(Insets::Symmetric(18, 0))
      .Height(44)
      .Backed(Surface::Pill(Palette::kEmber))
      .Hidden()
      .As(specialOfferTag_);
}

}  // namespace tarnwick
