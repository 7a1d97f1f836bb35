// What the lobby shows in place of its list: the match that is being found, a friendly match's
// name, and the one-time notes on online play.
#pragma once

#include <optional>
#include <string>

#include <sigc++/sigc++.h>

#include "cardgame/rules/game_configuration.h"
#include "widgets/dialog.h"

namespace tarnwick {

class MatchPanel final : public Component {
 public:
  static View Create();

  // A friendly match has a name, and one that is being joined has no variant yet.
  void Show(std::optional<GameVariant> variant, const std::string& matchName = {});
  void ShowProgress(std::string status);
  void ShowFailure(std::string status);
  void OfferComputer() { SetComputerOffered(true); }

  sigc::signal<void()> CancelTapped;
  sigc::signal<void()> ComputerTapped;

 private:
  void ShowStatus(std::string status, bool failed);
  void SetComputerOffered(bool offered);

  Handle<Node> heading_;
  Handle<Node> friendPanelSection_;
  Handle<Label> namePanelLabel_;
  Handle<Node> spinner_;
  Handle<Node> warning_;
  Handle<Label> gamePanelLabel_;
  Handle<Node> cpuButton_;
};

class MatchNamePanel final : public Component {
 public:
  static View Create();

  // To create a match of the variant or, without one, to join a match.
  void Show(std::optional<GameVariant> variant, const std::string& suggestion);

  sigc::signal<void(const std::string& name)> Submitted;

 private:
  bool OnKey(Key key) override;

  // Without the blanks around it, which a friend could not be expected to type.
  std::string Name() const;
  void OnInputValueChanged();
  void OnInputSubmit();

  Handle<Node> heading_;
  Handle<Label> hint_;
  Handle<InputField> gameNameField_;
  Handle<Button> confirmButton_;
  Handle<Label> confirmLabel_;
};

class OnlineIntroDialog final : public Dialog {
 public:
  static OnlineIntroDialog& Open(Node& opener);
};

// The stake floating away from the balance. It outlasts the lobby, which ends at that moment.
void ShowChipsSpent(int bet);

}  // namespace tarnwick
