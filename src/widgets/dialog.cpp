/*
 * Assembles a dialog's nodes, fits the panel to its content and the screen, and takes the dialog
 * from its entrance to its own destruction. Build runs first, because it sets the handles that the
 * other methods use. Close merely marks the dialog and starts the exit; when Pop reports the end
 * of that, Dismissed destroys the node and notifies listeners. The closing mark is shared: it
 * silences the back key and tells a dialog underneath that it may show its panel again.
 */
#include "widgets/dialog.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "widgets/effects.h"

namespace tarnwick {
namespace {

constexpr float kSidePadding = 64;
constexpr float kEndPadding = 60;
// How far the ribbon's middle lies above the panel's edge, and how far it reaches either way.
constexpr float kRibbonLift = 6;
constexpr float kRibbonReach = 62;
constexpr float kScreenMargin = 20;

// Fades a panel away while its dialog has another open, behind which its edges would stick out.
class GivesWay final : public Component {
  void OnUpdate(float seconds) override {
    constexpr float kFadeSeconds = 0.2f;
    Node& node = GetNode();
    // A full fade takes 0.2 seconds, so a frame of 0.05 seconds changes the opacity by a quarter.
    node.SetOpacity(node.Opacity() + (IsCovered() ? -seconds : seconds) / kFadeSeconds);
    // Asks for another frame only while the fade is partway, so a settled dialog requests none.
    if (node.Opacity() > 0 && node.Opacity() < 1) GetEngine().WakeIn(0);
  }

  bool IsCovered() const {
    // This component sits on a child of the dialog's node, so a dialog opened on that node is its
    // sibling. One that is closing no longer counts, and the panel returns while the other leaves.
    return std::ranges::any_of(GetNode().Parent()->Children(), [](const Node* sibling) {
      const auto* dialog = sibling->Get<Dialog>();
      return dialog && !dialog->IsClosing();
    });
  }
};

}  // namespace

void Dialog::Build(const Look& look) {
  look_ = look;
  Node& node = GetNode();
  // Added first, which gives it index 0; Celebrate relies on that when it puts confetti at index
  // 1.
  Node& backdrop = node.Add(Panel(look.backdrop).Named("Backdrop").Fill().Opacity(1));
  View content = Group().Named("Content").As(content_);
  View panel = Group().Named("Panel").Opacity(1).As(panel_);
  if (look.fullScreen) {
    node.Add(std::move(panel).Fill().Holding(std::move(content).Fill()));
  } else {
    // The fade works on a group around the panel, which keeps it apart from the panel's own
    // opacity. A full-screen dialog has no such group.
    node.Add(Group().Fill().With<GivesWay>())
        .Add(std::move(panel)
                 .Backed(Surface::kPanel)
                 .Holding(std::move(content).With<Stack>(Axis::Vertical)));
  }
  if (!look.title.empty()) {
    AddRibbon(look.title, RibbonTone::Gold);
    // Moves the panel down by 31, half of what the ribbon adds above it, so that both together
    // look centred.
    panel_->SetOffset({0, -kRibbonReach / 2});
  }
  pop_ = node.AddComponent<Pop>(Pop::Settings{panel_, backdrop, look.enters, look.leaves});
  pop_->bumpOutComplete.connect(On(&Dialog::Dismissed));
}

void Dialog::Fill(View content) {
  content_->DestroyChildren();
  content_->Add(std::move(content));
}

void Dialog::AddRibbon(const std::string& title, RibbonTone tone) {
  ribbon_ =
      &panel_->Add(Ribbon(title, tone).Pin(Anchor::kTop, 0, kRibbonReach + kRibbonLift).As(title_));
  ribbonTone_ = tone;
}

void Dialog::SetTitle(const std::string& title, RibbonTone tone) {
  // The tone decides the ribbon's cloth, tails and ink, so a new tone needs a new ribbon, while
  // the same tone needs only new words.
  if (tone == ribbonTone_) return title_->SetText(title);
  ribbon_->SetActive(false);
  ribbon_->Destroy();
  AddRibbon(title, tone);
}

void Dialog::AddCloseButton(Action action) {
  // The back key gets its copy before the action is moved into the button. It is wrapped here
  // because the button brings its own tap sound.
  SetBackAction(WithTapSound(action));
  View button = IconButton("Close", std::move(action));
  panel_->Add(look_.fullScreen ? std::move(button).Pin(Anchor::kTopLeft, 37, -37)
                               : std::move(button).Pin(Anchor::kTopRight, 30, 30));
}

void Dialog::Celebrate() {
  // Just above the backdrop.
  GetNode().Add(Confetti()).SetSiblingIndex(1);
}

void Dialog::Close() {
  closing_ = true;
  panel_->SetInteractive(look_.liveWhileClosing);
  pop_->BumpOut();
}

bool Dialog::OnKey(Key key) {
  // Escape is consumed even during the exit, but the action is then skipped, so pressing twice
  // does not run it again.
  if (key != Key::Escape) return false;
  if (!closing_) backAction_();
  return true;
}

void Dialog::OnLayout() {
  if (look_.fullScreen) return;
  const float ribbon = title_ ? kRibbonReach : 0;
  // With a ribbon, the padding at the top grows by 62 * 0.7 = 43.4, to 103.4.
  const Insets padding{kSidePadding, kEndPadding + ribbon * 0.7f, kSidePadding, kEndPadding};
  const Vec2 size = content_->Size() + padding.Total();
  content_->SetOffset(padding.Shift());
  // Content 780 wide needs 780 + 128 = 908 and so gets the default 940; content 900 wide gets
  // 1028.
  panel_->SetSize({std::max(look_.width, size.x), size.y});

  // Whatever it holds, the whole dialog stays on the screen.
  const Vec2 fits = (GetNode().Size() - 2 * kScreenMargin) / (panel_->Size() + ribbon);
  // Shrinks but never enlarges. A panel 1238 high with a ribbon, on a screen 1080 high, is scaled
  // to at most (1080 - 40) / (1238 + 62) = 0.8.
  panel_->SetScale(std::min({1.0f, fits.x, fits.y}));
}

void Dialog::Dismissed() {
  // Marked first, so that a listener who throws cannot leave the backdrop blocking the screen.
  GetNode().Destroy();
  DismissAnimationDone();
}

}  // namespace tarnwick
