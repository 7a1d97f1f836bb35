/*
 * Builds and runs a full-screen ad from a spot. Play creates the node with its component, and
 * Content and Controls fill it while storing handles to the parts that change later. Present then
 * brings the parts in, while OnUpdate advances the clock behind the countdown, the skip button and
 * the time bar. Running out of time, a tap on Skip and Escape all lead to End, which starts
 * FadeAway; that destroys the node and then emits Ended.
 */
#include "platform/desktop/ads/house_ad_screen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

constexpr float kInterstitialSeconds = 4;
constexpr float kRewardedSeconds = 6;
constexpr float kSecondsBeforeSkip = 2;
constexpr float kFadeSeconds = 0.25f;

constexpr Color kNight = Color::Hex(0x0B1F2E);
constexpr Color kCream = Color::Hex(0xFBF5E6);
constexpr Color kGold = Color::Hex(0xF2B544);
constexpr TextStyle kWords{.font = Font::Heavy, .size = 32, .color = kCream};

View Chip(View content) {
  return Row(std::move(content))
      .Padding(Insets::Symmetric(36, 0))
      .Height(88)
      .Backed({.fill = kNight.WithAlpha(0.72f), .radius = kRound});
}

View ExhibitCard(const HouseSpot::Exhibit& exhibit) {
  constexpr BoxStyle kCard{.fill = Color::Hex(0x2B6C78),
                           .fillBottom = Color::Hex(0x10384A),
                           .radius = 36,
                           .border = kCream.WithAlpha(0.35f),
                           .borderWidth = 3,
                           .shadow = kBlack.WithAlpha(0.45f),
                           .shadowBlur = 20,
                           .shadowDrop = 10};
  return Panel(kCard).Size(420, 430).Holding(
      Picture(exhibit.picture).Size(360, 260).At(0, 46),
      Text(std::string(exhibit.caption), {.font = Font::Title, .size = 46, .color = kCream})
          .Width(370)
          .At(0, -146));
}

}  // namespace

HouseAdScreen& HouseAdScreen::Play(const HouseSpot& spot, bool isRewarded) {
  View view = View("HouseAd").Fill().Blocking().Opacity(0).With<HouseAdScreen>(isRewarded);
  // Content and Controls are members that store handles, so the component has to exist before the
  // children are made.
  auto& screen = view.First<HouseAdScreen>();
  GetEngine().Overlay().Add(std::move(view).Holding(
      Picture(spot.background, ImageFit::Cover).Fill(),
      Panel({.fill = kNight.WithAlpha(0.35f), .fillBottom = kNight.WithAlpha(0.8f)}).Fill(),
      screen.Content(spot), screen.Controls()));
  return screen;
}

View HouseAdScreen::Content(const HouseSpot& spot) {
  const TextStyle headline{
      .font = Font::Title, .size = 104, .color = kGold, .shadow = kBlack.WithAlpha(0.5f)};
  std::vector<View> cards;
  // Side runs -1, 0, 1: the cards stand at x -480, 0 and 480, the outer two 24 lower at -74 and
  // turned by 5 and -5. They stay at scale 0 until Present enlarges them.
  for (float side = -1; const HouseSpot::Exhibit& exhibit : spot.exhibits) {
    cards.push_back(ExhibitCard(exhibit)
                        .At(side * 480, -50 - std::abs(side) * 24)
                        .Rotation(side * -5)
                        .Scale(0)
                        .As(exhibits_.emplace_back()));
    ++side;
  }
  return Group(Picture("Brand/Logo").Height(110).At(0, 440),
               Text(std::string(spot.headline), headline).Width(1700).At(0, 292), std::move(cards),
               Text(std::string(spot.line), kWords.Sized(48)).At(0, -400).Opacity(0).As(line_));
}

// The countdown and the skip button share the top right corner; OnUpdate shows one or the other.
View HouseAdScreen::Controls() {
  return Group(
             Chip(Text("Ad", kWords)).Pin(Anchor::kTopLeft, 40, -40),
             Chip(Text("", kWords).As(countdownLabel_))
                 .Pin(Anchor::kTopRight, -40, -40)
                 .As(countdown_),
             Chip(Row(Text("Skip", kWords), Picture("Icons/Forward").Size(40).Tint(kCream)).Gap(10))
                 .Pin(Anchor::kTopRight, -40, -40)
                 .OnTap(On(&HouseAdScreen::End))
                 .Hidden()
                 .As(skipButton_),
             Panel({.fill = kGold}).Size(0, 12).Pin(Anchor::kBottomLeft).As(timeBar_))
      .Fill();
}

float HouseAdScreen::Length() const {
  return isRewarded_ ? kRewardedSeconds : kInterstitialSeconds;
}
bool HouseAdScreen::CanSkip() const { return !isRewarded_ && elapsed_ >= kSecondsBeforeSkip; }

void HouseAdScreen::OnUpdate(float seconds) {
  // Capped, so the bar cannot outgrow the screen and the last frame meets the length exactly.
  elapsed_ = std::min(elapsed_ + seconds, Length());
  // An interstitial at 0.5 seconds has 1.5 left and reads "Skip in 2". The floor of 1 below keeps
  // a rewarded ad from showing 0 on its last frame.
  const float left = (isRewarded_ ? Length() : kSecondsBeforeSkip) - elapsed_;
  countdownLabel_->SetText(
      fmt::format("{} in {}", isRewarded_ ? "Reward" : "Skip", std::max(1.0f, std::ceil(left))));
  countdown_->SetActive(!CanSkip());
  skipButton_->SetActive(CanSkip());
  timeBar_->SetWidth(GetNode().Size().x * elapsed_ / Length());
  GetEngine().WakeIn(0);
  if (elapsed_ >= Length()) End();
}

// No key reaches the game beneath.
bool HouseAdScreen::OnKey(Key key) {
  if (key == Key::Escape && CanSkip()) End();
  return true;
}

void HouseAdScreen::End() {
  // OnUpdate may call this again on frames during the fade, and a tap may come too; the exchange
  // lets the routine start once.
  if (!std::exchange(ending_, true)) StartRoutine(FadeAway());
}

// With three exhibits, the cards pop up at 0.35, 0.7 and 1.05 seconds and the line begins to fade
// in at 1.4, so all is in place before skipping opens at 2. The tweens are not awaited, so a card
// is still growing when the next one starts.
Routine HouseAdScreen::Present() {
  constexpr float kBeat = 0.35f;
  Tween::FadeTo(GetNode(), 1, kFadeSeconds);
  for (const Handle<Node>& exhibit : exhibits_) {
    co_await Seconds(kBeat);
    Tween::ScaleTo(*exhibit, Vec2(1), 0.45f, Ease::Overshoot);
  }
  co_await Seconds(kBeat);
  Tween::FadeTo(*line_, 1, kBeat);
}

Routine HouseAdScreen::FadeAway() {
  Tween::FadeTo(GetNode(), 0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  GetNode().Destroy();
  Ended();
}

}  // namespace tarnwick
