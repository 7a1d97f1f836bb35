// The rules, the variants, online play and the credits, a page each.
#pragma once

#include <map>

#include "frontend/menu/instruction_pages.h"
#include "widgets/dialog.h"

namespace tarnwick {

class InstructionsDialog final : public Dialog {
 public:
  static InstructionsDialog& Open(Node& opener);

  // Plays the tap sound, and shows the page from its top.
  void InstructionsSelected(InstructionsType type);
  void OverviewSelected() { InstructionsSelected(InstructionsType::Overview); }
  void GameVariationsSelected() { InstructionsSelected(InstructionsType::GameVariations); }
  void CreditsSelected() { InstructionsSelected(InstructionsType::Credits); }
  void OnlineSelected() { InstructionsSelected(InstructionsType::Online); }
  void DismissSelected() { Close(); }
  static void ContactUsTapped();
  static void PrivacyButtonTapped();
  static void ChangePrivacyTapped();

  sigc::signal<void()> DialogDone;

 private:
  void OnStart() override;
  // The page grows with a taller screen.
  void FitScreen();
  void DismissAnimationDone() override { DialogDone(); }
  void OnUpdate(float seconds) override;

  View Sidebar();
  View Tab(InstructionsType type, std::string text, std::string_view icon);
  View Reader();

  std::map<InstructionsType, Handle<Node>> selectedImages_;
  Handle<Node> sidebar_;
  Handle<Node> reader_;
  float height_ = 0;
  Handle<ScrollView> scrollRect_;
  Handle<Node> scrollThumb_;
};

}  // namespace tarnwick
