/*
 * Draws the active challenge as a pill with three groups laid over each other: in progress,
 * waiting and completed. Pill attaches the component first, so that the groups can bind their
 * labels to its handles, and leaves all three hidden. UpdateChallenge then fills the texts and
 * shows the group that fits the state, while OnUpdate keeps the countdown moving and calls it
 * again once the shown challenge is stale.
 */
#include "economy/badge/challenge_button.h"

#include <algorithm>

#include "economy/badge/badge_surface.h"
#include "widgets/effects.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

// The emblem ends at 76, being 20 in and 56 wide, which leaves 14 before the words.
constexpr float kTextLeft = 90;
const TextStyle kWords = Type::kStrong.Sized(32).Aligned(Align::Start);

View Description(Handle<Label>& label, float width) {
  return Text("", kWords.Wrapped(2).With(&TextStyle::lineHeight, 1.1f))
      .Size(width, 64)
      .Pin(Anchor::kLeft, kTextLeft)
      .As(label);
}

View Timer(Handle<Label>& label) {
  return Text("", Type::kNote.Aligned(Align::Start)).Width(124).Pin(Anchor::kRight, -24).As(label);
}

View Emblem(View picture) { return Group(std::move(picture)).Size(56).Pin(Anchor::kLeft, 20); }

}  // namespace

View ChallengeButton::Pill(float width) {
  width = std::max(width, kNarrowest);
  // All the extra width goes to the description, so it keeps its distance from the labels pinned
  // at the right. At 760 the progress description ends at 90 + 380 = 470 and the progress text
  // begins at 760 - 164 - 120 = 476; at 900 both move by 140.
  const float wider = width - kNarrowest;
  View view =
      Panel(kBadgeSurface).Named("Challenge").Size(width, kTouchSize).With<ChallengeButton>();
  auto& button = view.First<ChallengeButton>();
  return std::move(view).Holding(
      button.ProgressGroup(380 + wider).Fill().Hidden().As(button.progressTransform_),
      button.LoadingGroup().Fill().Hidden().As(button.loadingTransform_),
      button.CompletedGroup(410 + wider).Fill().Hidden().As(button.completedTransform_));
}

View ChallengeButton::ProgressGroup(float descriptionWidth) {
  return Group(Emblem(Picture("Currency/Experience").Size(56)),
               Description(descriptionLabel_, descriptionWidth),
               Text("", Type::kStrong.Sized(32).Colored(Palette::kGold))
                   .Width(120)
                   .Pin(Anchor::kRight, -164)
                   .As(progressLabel_),
               Timer(timerLabel_));
}

View ChallengeButton::LoadingGroup() {
  return Group(Emblem(Icon("Hourglass", 44, Palette::kMist)),
               Text("Next challenge in", kWords).Pin(Anchor::kLeft, kTextLeft),
               Timer(loadingTimerLabel_));
}

View ChallengeButton::CompletedGroup(float descriptionWidth) {
  return Group(Emblem(Icon("Trophy", 48, Palette::kGold)),
               Description(completedDescriptionLabel_, descriptionWidth),
               Group(Tag("Claim prize", Palette::kMoss).With<Pulse>()).Pin(Anchor::kRight, -120));
}

void ChallengeButton::UpdateChallenge() {
  // With nothing to show, the groups stay as they are, which at first is hidden.
  if (!active_.Refresh()) return;
  descriptionLabel_->SetText(active_->description);
  completedDescriptionLabel_->SetText(active_->description);
  progressLabel_->SetText(active_->ProgressText());
  progressTransform_->SetActive(active_.IsInProgress());
  loadingTransform_->SetActive(active_.IsLoading());
  completedTransform_->SetActive(active_.IsCompleted());
  ShowTimeLeft();
}

void ChallengeButton::OnUpdate(float /*seconds*/) {
  if (active_.IsStale()) UpdateChallenge();
  if (active_) ShowTimeLeft();
}

// The waiting group has a time label of its own, so the state decides which one is written.
void ChallengeButton::ShowTimeLeft() {
  (active_.IsLoading() ? loadingTimerLabel_ : timerLabel_)
      ->SetText(active_->TimeLeftForChallengeProgress());
}

}  // namespace tarnwick
