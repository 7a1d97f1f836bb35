/*
 * Builds and runs the banner that slides in at the top to show the running challenge, or that it
 * is complete. Open makes two panels, both hidden, and UpdateView shows the one that fits the
 * challenge's state and fills the labels of the progress panel. The Bump of each panel handles its
 * slide in, its pause and its slide out, and an upward swipe triggers the slide out early.
 * BumpOutCompleted then destroys the node and raises AlertDone.
 */
#include "economy/challenges/challenge_notification.h"

#include "platform/core/text.h"
#include "uikit/bump.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

// It fits between the menu button and the top seat's cards, and above the left seat's bubbles, so
// that it hides nothing of the game.
const Vec2 kSize{416, 156};
constexpr float kLeftMargin = 148;
constexpr float kPadding = 24;
constexpr float kTopMargin = 12;
// From the middle to the first line and to the last.
constexpr float kFirstLine = 52;
constexpr float kLastLine = -50;
constexpr float kSecondsShown = 3.5f;
// The least path of a drag, in the parent's coordinates, that counts as a swipe. Anything shorter
// is ignored.
constexpr float kLeastSwipe = 10;

constexpr float kShortProgressSize = 125;
constexpr float kLongProgressSize = 90;
// Applied on top of the two type sizes above: 125 comes out as 52.5 and 90 as 37.8.
constexpr float kProgressScale = 0.42f;

}  // namespace

ChallengeNotification& ChallengeNotification::Open(Node& opener) {
  View view = View("ChallengeBanner")
                  .Size(kSize.x, kSize.y)
                  .Pin(Anchor::kTopLeft, kLeftMargin, -kTopMargin)
                  .With<ChallengeNotification>();
  // The component has to exist before the panels are made, because they bind their labels to its
  // handles and their signals to its methods.
  auto& banner = view.First<ChallengeNotification>();
  opener.Add(std::move(view).Holding(
      banner.Sliding(banner.ProgressBanner()).As(banner.progressBanner_),
      banner.Sliding(banner.CompletedBanner()).As(banner.completedBanner_)));
  return banner;
}

View ChallengeNotification::ProgressBanner() {
  // The labels with empty text get theirs in UpdateView, through the handles bound by As. The
  // description is 416 - 2 * 24 = 368 wide, which keeps the padding free on both sides.
  return Group(Text("CHALLENGE", Type::kCaption).Pin(Anchor::kLeft, kPadding, kFirstLine),
               Row(Icon("Clock", 26, Palette::kMist), Text("", Type::kCaption).As(timeLeftLabel_))
                   .Gap(8)
                   .Pin(Anchor::kRight, -kPadding, kFirstLine),
               Text("", Type::kStrong.Sized(28).Aligned(Align::Start).Wrapped(2))
                   .Size(kSize.x - 2 * kPadding, 62)
                   .At(0, 6)
                   .As(descriptionLabel_),
               Text("", Type::kTitle.Colored(Palette::kGold))
                   .Scale(kProgressScale)
                   .Pin(Anchor::kLeft, kPadding, kLastLine)
                   .As(progressLabel_),
               Text("", Type::kCaption)
                   .MaxWidth(160)
                   .Pin(Anchor::kRight, -kPadding, kLastLine)
                   .As(progressTypeLabel_));
}

View ChallengeNotification::CompletedBanner() {
  return Column(Picture("Modes/Challenge").Height(60),
                Text("Challenge complete!", Type::kTitle.Sized(34).Colored(Palette::kGold)),
                Text("Claim your prize in the main menu.", Type::kNote)
                    .MaxWidth(kSize.x - 2 * kPadding))
      .Gap(2);
}

View ChallengeNotification::Sliding(View banner) {
  // Upwards by 156 + 2 * 12 = 180. The banner hangs 12 below the top, so 168 would just hide it
  // and 180 leaves 12 to spare.
  const Vec2 offScreen{0, kSize.y + 2 * kTopMargin};
  View view = Panel(Surface::kPanel)
                  .Fill()
                  .Opacity(1)
                  .Hidden()
                  .With<PointerArea>()
                  .With<Bump>(Bump::Settings{.bumpInOffset = offScreen,
                                             .bumpOutOffset = offScreen,
                                             .bumpSpeed = 0.4f,
                                             .bumpPause = kSecondsShown})
                  .Holding(std::move(banner).Fill());
  // Both panels report to the same handlers and share swipe_, so a panel needs no drag state of
  // its own.
  auto& area = view.First<PointerArea>();
  area.DragBegan.connect(On(&ChallengeNotification::BeginDrag));
  area.Dragged.connect(On(&ChallengeNotification::Drag));
  area.DragEnded.connect(On(&ChallengeNotification::EndDrag));
  view.First<Bump>().BumpOutComplete.connect(On(&ChallengeNotification::BumpOutCompleted));
  return view;
}

void ChallengeNotification::UpdateView() {
  // Has to come first, since the tests below read the state that Refresh copies. With no
  // challenge, or one still loading, both panels are hidden and the method returns before active_
  // is followed.
  active_.Refresh();
  progressBanner_->SetActive(active_.IsInProgress());
  completedBanner_->SetActive(active_.IsCompleted());
  if (!active_.IsInProgress()) return;
  descriptionLabel_->SetText(active_->description);
  progressLabel_->SetText(active_->ProgressText());
  progressLabel_->SetStyle(progressLabel_->Style().Sized(
      active_.HasLongProgress() ? kLongProgressSize : kShortProgressSize));
  progressTypeLabel_->SetText(ToUpper(active_->CountedThings()));
  timeLeftLabel_->SetText(active_->TimeLeftForChallengeProgress());
}

void ChallengeNotification::OnUpdate(float /*seconds*/) {
  // The whole view is redone only when the challenge or its state has changed, while the time left
  // is rewritten on every update.
  if (active_.IsStale()) UpdateView();
  if (active_.IsInProgress()) timeLeftLabel_->SetText(active_->TimeLeftForChallengeProgress());
}

void ChallengeNotification::BumpOutCompleted() {
  GetNode().Destroy();
  AlertDone();
}

// The parent does not slide with the panel, so positions taken at different moments of a drag can
// be compared.
Vec2 ChallengeNotification::Locate(Vec2 onCanvas) const {
  return GetNode().Parent()->FromCanvas(onCanvas);
}

void ChallengeNotification::BeginDrag(const PointerEvent& event) {
  // One pointer at a time: a second finger is ignored until the first drag ends, and Drag and
  // EndDrag check the id for the same reason.
  if (swipe_) return;
  const Vec2 start = Locate(event.pressPosition);
  swipe_ = Swipe{.pointerId = event.pointerId, .startLocation = start, .prevLocation = start};
  // The pointer may have moved between the press and this event, so that first stretch is counted
  // from the press position.
  Drag(event);
}

void ChallengeNotification::Drag(const PointerEvent& event) {
  if (!swipe_ || swipe_->pointerId != event.pointerId) return;
  const Vec2 location = Locate(event.position);
  // Adds up the length of the path, not the distance from the start: 8 up and 8 back make 16.
  swipe_->moveDelta += Length(location - swipe_->prevLocation);
  swipe_->prevLocation = location;
}

void ChallengeNotification::EndDrag(const PointerEvent& event) {
  if (!swipe_ || swipe_->pointerId != event.pointerId) return;
  // Takes the swipe out before the test below can return, or else BeginDrag would refuse the next
  // drag.
  const Swipe swipe = *std::exchange(swipe_, std::nullopt);
  // y grows upwards, so the drag must end above its start. One that goes 30 down and 20 back up
  // has a path of 50 but ends lower, and the banner stays.
  if (swipe.moveDelta < kLeastSwipe || Locate(event.position).y <= swipe.startLocation.y) return;
  (active_.IsCompleted() ? completedBanner_ : progressBanner_)->Get<Bump>()->TriggerBumpOut();
}

}  // namespace tarnwick
