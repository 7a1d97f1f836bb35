/*
 * Builds the two panels that take the place of the lobby's list, the dialog of notes on online
 * play, and the stake that floats off as a match begins. Each panel is created hidden, with its
 * nodes bound to the component's handles. Show then fills those nodes and turns the panel on, and
 * the taps and names go out through signals. In the match panel, the status and the offer of a
 * computer share one line, so each of their setters looks at the other's state before it shows the
 * spinner.
 */
#include "online/lobby/lobby_panels.h"

#include "platform/core/text.h"
#include "platform/engine/engine.h"
#include "uikit/bump.h"
#include "widgets/game_names.h"

namespace tarnwick {
namespace {

constexpr float kContentWidth = 880;
// A long status breaks near its middle.
constexpr float kStatusWidth = 600;
// Used twice: as the button's width, and to work out what is left for the status beside it.
constexpr float kComputerWidth = 460;
// Room for the longest player name, a dash and three digits.
constexpr std::size_t kLongestName = 30;

// Hidden until a Show turns it on. The panel is 1020 wide, which leaves 140 across beyond the
// content.
template <class... Rows>
View LobbyPanel(Rows... rows) {
  return Column(std::move(rows)...)
      .Width(kContentWidth + 140)
      .Padding({.top = 36, .bottom = 60})
      .Backed(Surface::kPanel)
      .Hidden();
}

// Clears the heading first, because a panel is shown many times and would otherwise gather a
// picture and a title from each. Without a variant, the heading is the one for joining a friend.
void ShowHeading(Node& heading, std::optional<GameVariant> variant) {
  const Presentation shown =
      variant ? PresentationOf(*variant) : Presentation{"Join a friend", {}, {}, "Modes/Friendly"};
  heading.DestroyChildren();
  heading.Add(Picture(shown.picture).Height(200));
  heading.Add(Text(shown.name, Type::kTitle));
}

View Note(std::string_view icon, std::string text) {
  return Row(Icon(icon, 68, Palette::kGold),
             Text(std::move(text), Type::kBody.Wrapped().Aligned(Align::Start)).Width(760))
      .Gap(30);
}

}  // namespace

// The component is made before its content, since As binds the nodes to handles that live in it.
View MatchPanel::Create() {
  View view = LobbyPanel().Named("MatchPanel").With<MatchPanel>();
  auto& panel = view.First<MatchPanel>();
  return std::move(view).Holding(
      Column().Gap(0).As(panel.heading_),
      Row(Text("Match name", Type::kNote),
          Text("", Type::kStrong.Colored(Palette::kGold)).MaxWidth(600).As(panel.namePanelLabel_))
          .Size(kContentWidth, 76)
          .Backed(Surface::kWell)
          .As(panel.friendPanelSection_),
      // The offer of a computer opponent comes into the status line, so that nothing moves under
      // a finger that is on its way to Cancel.
      Row(Spinner(64).As(panel.spinner_), Icon("Warning", 64, Palette::kEmber).As(panel.warning_),
          Text("", Type::kBody.Wrapped(2).Aligned(Align::Start))
              .MaxWidth(kStatusWidth)
              .As(panel.gamePanelLabel_),
          PrimaryButton("Play the computer", panel.ComputerTapped)
              .Width(kComputerWidth)
              .As(panel.cpuButton_))
          .Gap(30)
          .Height(120),
      SecondaryButton("Cancel", panel.CancelTapped));
}

// An empty match name hides the name's row, as for a search among strangers. The status text and
// the warning stay as they were, so callers follow this with ShowProgress.
void MatchPanel::Show(std::optional<GameVariant> variant, const std::string& matchName) {
  ShowHeading(*heading_, variant);
  friendPanelSection_->SetActive(!matchName.empty());
  namePanelLabel_->SetText(matchName);
  SetComputerOffered(false);
  GetNode().SetActive(true);
}

// With the button in the line, the text gets 880 - 460 - 30 = 390 instead of 600. The spinner
// shows only when there is neither an offer nor a warning.
void MatchPanel::SetComputerOffered(bool offered) {
  cpuButton_->SetActive(offered);
  gamePanelLabel_->SetMaxWidth(offered ? kContentWidth - kComputerWidth - 30 : kStatusWidth);
  spinner_->SetActive(!offered && !warning_->IsActive());
}

void MatchPanel::ShowProgress(std::string status) { ShowStatus(std::move(status), false); }

void MatchPanel::ShowFailure(std::string status) { ShowStatus(std::move(status), true); }

// Keeps the spinner rule of SetComputerOffered from the other side, so a failure and an offer may
// come in either order. Progress reported after an offer does not bring the spinner back.
void MatchPanel::ShowStatus(std::string status, bool failed) {
  gamePanelLabel_->SetText(std::move(status));
  warning_->SetActive(failed);
  spinner_->SetActive(!failed && !cpuButton_->IsActive());
}

View MatchNamePanel::Create() {
  View view = LobbyPanel().Named("NamePanel").With<MatchNamePanel>();
  auto& panel = view.First<MatchNamePanel>();
  // Built ahead of the rest, so that the handle is set when Changed is connected on the next line.
  View field = TextField("Match name", kLongestName).As(panel.gameNameField_);
  panel.gameNameField_->Changed.connect(panel.On(&MatchNamePanel::OnInputValueChanged));
  // The confirm button is bound twice: as a Button, to be enabled, and as a Label, to be renamed
  // by Show.
  return std::move(view).Holding(Column().Gap(0).As(panel.heading_),
                                 Paragraph("", kContentWidth).As(panel.hint_), std::move(field),
                                 Space(0),
                                 PrimaryButton("Confirm", panel.On(&MatchNamePanel::OnInputSubmit))
                                     .As(panel.confirmButton_)
                                     .As(panel.confirmLabel_));
}

void MatchNamePanel::Show(std::optional<GameVariant> variant, const std::string& suggestion) {
  ShowHeading(*heading_, variant);
  hint_->SetText(variant ? "Give your match a name, and tell it to your friend."
                         : "Type the name that your friend gave their match.");
  confirmLabel_->SetText(variant ? "Create" : "Join");
  gameNameField_->SetText(suggestion);
  // Brings the button in line with the suggestion at once: an empty one, as when joining, leaves
  // Confirm disabled.
  OnInputValueChanged();
  GetNode().SetActive(true);
  GetNode().UpdateLayout();
  gameNameField_->Focus();
}

// The key does not pass through the button, so the empty name has to be refused here as well.
// Return is still consumed then, and nothing is submitted.
bool MatchNamePanel::OnKey(Key key) {
  if (key != Key::Return || !gameNameField_->IsFocused()) return false;
  if (!Name().empty()) WithTapSound(On(&MatchNamePanel::OnInputSubmit))();
  return true;
}

std::string MatchNamePanel::Name() const { return std::string(Trim(gameNameField_->GetText())); }

// Judges the trimmed name, so a field of blanks alone cannot be confirmed.
void MatchNamePanel::OnInputValueChanged() { confirmButton_->SetInteractable(!Name().empty()); }

void MatchNamePanel::OnInputSubmit() { Submitted(Name()); }

// The back action and the button both end in Close. The dialog is returned so that the caller can
// connect to its AlertDone.
OnlineIntroDialog& OnlineIntroDialog::Open(Node& opener) {
  auto& dialog = Dialog::Create<OnlineIntroDialog>(opener, {.title = "Playing online"});
  dialog.SetBackAction(dialog.On(&Dialog::Close));
  dialog.Fill(
      Column(Note("Clock", "You have 30 seconds for each move. After that, one is made for you."),
             Note("Star", "Each player may use one joker in a match."),
             Note("Offline",
                  "Stay to the end. If the connection is lost, a level game may be called a draw. "
                  "Otherwise a player who is ahead, and did not leave the game, may take the win, "
                  "and the other may only end it as a loss. Either may play on against the "
                  "computer."),
             PrimaryButton("Got it", dialog.On(&Dialog::Close)))
          .Gap(40));
  return dialog;
}

// Takes the bet as a positive number: 50 is shown as "-50". No handle to the row is kept, so
// deleteMe has the Bump remove it at the end.
void ShowChipsSpent(int bet) {
  const TextStyle style = Type::kTitle.Sized(54).With(&TextStyle::shadow, Surface::kShadow);
  GetEngine().Overlay().Add(
      Row(Picture("Currency/Chip").Size(72), Text(fmt::format("-{}", bet), style))
          .Gap(12)
          .Pin(Anchor::kTopRight, -90, -50)
          .Opacity(1)
          .With<Bump>(Bump::Settings{
              .bumpOutOffset = {0, -90}, .fadeOut = 1, .bumpPause = 0.7f, .deleteMe = true}));
}

}  // namespace tarnwick
