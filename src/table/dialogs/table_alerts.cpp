/*
 * Builds the alerts that a player answers at the table: giving up, refreshing a hand, starting
 * again and the two joker introductions. Each Open creates the dialog, fills it and connects its
 * buttons to handlers that close it. The forfeit alert holds its signal back until the closing
 * animation is done, whereas the refresh, restart and power-up handlers raise theirs right after
 * Close.
 */
#include "table/dialogs/table_alerts.h"

#include <string>
#include <utility>

#include "economy/themes/theme_elements.h"
#include "widgets/effects.h"

namespace tarnwick {
namespace {

constexpr float kJokerIntroSeconds = 15;

View RefreshChoice(View cards, View button, std::string consequence) {
  return Column(std::move(cards), std::move(button), Text(std::move(consequence), Type::kNote))
      .Gap(26);
}

// Shared by Face and Back, so the open and the covered fan come out equally high.
constexpr float kFannedHeight = 170;

View ThreeCards(View left, View middle, View right) {
  return Group(std::move(left).At(-78, -6).Rotation(9), std::move(middle),
               std::move(right).At(78, -6).Rotation(-9))
      .Size(300, 190);
}

View Face(std::string_view card) { return Picture(card).Height(kFannedHeight); }
View Back() { return ThemedCardBack(kFannedHeight); }

// Two cards laid down under a white flag.
View GivingUp() {
  constexpr float kCardHeight = 130;
  return Group(Group(ThemedCardBack(kCardHeight).At(-16, -2).Rotation(6.5f),
                     ThemedCardBack(kCardHeight).At(16, -2).Rotation(-6.5f))
                   .At(-60, -40)
                   .Rotation(8),
               Picture("Prompts/Forfeit"))
      .Size(360, 260);
}

// Both introductions use this lesson and differ in the closing line, which names how many jokers
// the player gets.
View JokerLesson(std::string closing) {
  return Column(
      Group(Halo(420), Picture("Cards/Joker").Height(260).Rotation(-6).With<PopIn>(0.3f))
          .Size(300, 280),
      Paragraph("Play a joker instead of picking a card.\nIt counts as an ace of any suit,\n"
                "or as a ten if you already hold that ace."),
      Text(std::move(closing), Type::kStrong.Colored(Palette::kGold)));
}

// The introductions answer without the tap sound.
View QuietButton(std::string text, Action action) {
  return ButtonFace(std::move(text), ButtonLook::Primary()).Width(440).OnTap(std::move(action));
}

}  // namespace

ForfeitAlertDialog& ForfeitAlertDialog::Open(Node& opener) {
  auto& alert = Create<ForfeitAlertDialog>(opener, {.title = "Give up?", .liveWhileClosing = true});
  alert.Fill(Column(GivingUp(), Paragraph("The game ends now and counts as a loss."),
                    Row(DangerButton("Forfeit", alert.On(&ForfeitAlertDialog::ForfeitSelected)),
                        PrimaryButton("Play on", alert.On(&ForfeitAlertDialog::CancelSelected))))
                 .Gap(32));
  // Backing out takes the same path as Play on, so it needs no answer of its own.
  alert.SetBackAction(alert.On(&ForfeitAlertDialog::CancelSelected));
  return alert;
}

// Keeps the answer for DismissAnimationDone, which picks the signal from it; no listener hears of
// the choice here.
void ForfeitAlertDialog::Choose(bool forfeit) {
  isForfeit_ = forfeit;
  Close();
}

void ForfeitAlertDialog::DismissAnimationDone() {
  (isForfeit_ ? ForfeitAccepted : ForfeitCanceled)();
}

RefreshMoveAlert& RefreshMoveAlert::Open(Node& opener) {
  auto& alert = Create<RefreshMoveAlert>(opener, {.title = "Refresh"});
  const auto option = [](View button, Handle<Node>& handle) {
    // The group keeps the button's room once it is hidden.
    const Vec2 size = button.GetNode().Size();
    // The size had to be read first, because the button is moved into the group here. The handle
    // points at the button and not at the group, so ToggleButtons leaves the group in place.
    return Group(std::move(button).As(handle)).Size(size.x, size.y);
  };
  // The flag that Choose passes on means face up, which is why Face up fills yesButton_ and Face
  // down noButton_.
  View down = SecondaryButton("Face down", alert.On(&RefreshMoveAlert::FaceDownSelected));
  View up = SecondaryButton("Face up", alert.On(&RefreshMoveAlert::RevealSelected));
  alert.Fill(
      Column(Paragraph("Replace this table hand with three new cards."),
             Row(RefreshChoice(ThreeCards(Back(), Back(), Back()),
                               option(std::move(down), alert.noButton_), "Your turn goes on"),
                 RefreshChoice(ThreeCards(Face("Cards/9S"), Face("Cards/AD"), Face("Cards/KC")),
                               option(std::move(up), alert.yesButton_), "Your turn ends"))
                 .Gap(48))
          .Gap(36));
  alert.AddCloseButton(alert.On(&RefreshMoveAlert::CloseSelected));
  return alert;
}

void RefreshMoveAlert::ToggleButtons(bool shown) {
  yesButton_->SetActive(shown);
  noButton_->SetActive(shown);
}

// Both buttons vanish before the dialog starts to close, so a second tap cannot raise
// OptionSelected again during the animation.
void RefreshMoveAlert::Choose(bool faceUp) {
  ToggleButtons(false);
  Close();
  OptionSelected(faceUp);
}

JokerIntroAlert& JokerIntroAlert::Open(Node& opener) {
  auto& alert = Create<JokerIntroAlert>(opener, {.title = "Jokers"});
  alert.Fill(Column(JokerLesson("Here are two. You may play one in each match."),
                    QuietButton("Continue", alert.On(&JokerIntroAlert::ContinueButtonTapped)))
                 .Gap(36));
  alert.SetBackAction(alert.On(&JokerIntroAlert::ContinueButtonTapped));
  return alert;
}

// Ends the introduction as a tap would, 15 seconds after the routine starts.
Routine JokerIntroAlert::DismissLater() {
  co_await Seconds(kJokerIntroSeconds);
  ContinueButtonTapped();
}

void JokerIntroAlert::ContinueButtonTapped() {
  // The button, the back action and the timer all arrive here, possibly one after another; the
  // check lets just the first close the alert.
  if (!IsClosing()) Close();
}

// Sets no back action, unlike JokerIntroAlert, so Open connects the button alone to
// PowerupSelected.
PowerupIntroDialog& PowerupIntroDialog::Open(Node& opener) {
  auto& dialog = Create<PowerupIntroDialog>(opener, {.title = "Meet the joker"});
  dialog.Fill(
      Column(JokerLesson("Try this one, and keep two more for later."),
             QuietButton("Play the joker", dialog.On(&PowerupIntroDialog::PowerupSelectionDone)))
          .Gap(36));
  return dialog;
}

void PowerupIntroDialog::PowerupSelectionDone() {
  Close();
  PowerupSelected();
}

RestartAlertDialog& RestartAlertDialog::Open(Node& opener) {
  auto& alert = Create<RestartAlertDialog>(opener, {.title = "Start again?"});
  alert.Fill(Column(Paragraph("This game is thrown away and a new one is dealt."),
                    Row(DangerButton("Restart", alert.On(&RestartAlertDialog::RestartSelected)),
                        PrimaryButton("Play on", alert.On(&RestartAlertDialog::CancelSelected))))
                 .Gap(40));
  // Backing out raises RestartCanceled just as Play on does, so the opener still gets an answer.
  alert.SetBackAction(alert.On(&RestartAlertDialog::CancelSelected));
  return alert;
}

// Does not wait for DismissAnimationDone as the forfeit alert does, so a listener must expect this
// dialog to be still closing.
void RestartAlertDialog::RestartSelected() {
  Close();
  RestartAccepted();
}

void RestartAlertDialog::CancelSelected() {
  Close();
  RestartCanceled();
}

}  // namespace tarnwick
