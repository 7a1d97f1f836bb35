// The base of every dialog: a panel under a ribbon that slides in over a backdrop, and that
// destroys itself once it has slid out and said so.
//
//   RateUsAlert& RateUsAlert::Open(Node& opener) {
//     auto& alert = Dialog::Create<RateUsAlert>(opener, {.title = "Enjoying Tarnwick?"});
//     alert.Fill(Column(Paragraph("..."), PrimaryButton("Rate it", alert.On(&RateUsAlert::Rate))));
//     return alert;
//   }
#pragma once

#include <string>

#include <sigc++/sigc++.h>

#include "uikit/pop.h"
#include "widgets/buttons.h"
#include "widgets/elements.h"

namespace tarnwick {

class Dialog : public Component {
 public:
  struct Look {
    // No ribbon without one.
    std::string title;
    // The panel is at least this wide, and otherwise follows its content.
    float width = 940;
    // The panel is the whole screen and shows nothing but its content.
    bool fullScreen = false;
    BoxStyle backdrop = Surface::kBackdrop;
    ScrollDirections enters = ScrollDirections::Up;
    ScrollDirections leaves = ScrollDirections::Down;
    // The player may still change their mind while it slides out.
    bool liveWhileClosing = false;
  };

  // `opener` should fill the screen, as a dialog's own node does.
  template <class T, class... Args>
  static T& Create(Node& opener, const Look& look, Args&&... args) {
    View view = View("Dialog").Fill().Blocking().With<T>(std::forward<Args>(args)...);
    T& dialog = view.First<T>();
    static_cast<Dialog&>(dialog).Build(look);
    opener.Add(std::move(view));
    return dialog;
  }

  // Replaces the panel's content.
  void Fill(View content);
  // Only for a dialog that has a title.
  void SetTitle(const std::string& title, RibbonTone tone = RibbonTone::Gold);
  // A cross in the corner, which the back key presses too.
  void AddCloseButton(Action action);
  // Without one, the back key does nothing while the dialog is open.
  void SetBackAction(Action action) { backAction_ = std::move(action); }

  // Confetti that falls behind the panel, so that it never hides the panel's words.
  void Celebrate();

  // Starts the hide animation. From then on the panel takes no taps.
  void Close();
  bool IsClosing() const { return closing_; }

  sigc::signal<void()> AlertDone;

 protected:
  // At the end of the hide animation.
  virtual void DismissAnimationDone() { AlertDone(); }
  bool OnKey(Key key) override;
  void OnLayout() override;

  // What slides. Decorations that reach beyond the content go here.
  Node& PanelNode() const { return *panel_; }
  Pop& GetPop() const { return *pop_; }

 private:
  void Build(const Look& look);
  void AddRibbon(const std::string& title, RibbonTone tone);
  void Dismissed();

  Look look_;
  Handle<Node> panel_;
  Handle<Node> content_;
  Handle<Node> ribbon_;
  Handle<Label> title_;
  RibbonTone ribbonTone_ = RibbonTone::Gold;
  Handle<Pop> pop_;
  Action backAction_;
  bool closing_ = false;
};

}  // namespace tarnwick
