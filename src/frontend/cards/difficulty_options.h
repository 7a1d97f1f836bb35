// The screen with the four difficulties of the chosen variant.
#pragma once

#include <vector>

#include "frontend/cards/option_screen.h"
#include "frontend/cards/record_menu_cards.h"

namespace tarnwick {

class DifficultyOptions final : public OptionScreen {
 public:
  using StartGameEventHandler = sigc::signal<void(DifficultyOptions& sender)>;

  static View Create();

  void UpdateGameMode(GameVariant variant);
  // Stores the difficulty and raises StartGame, unless it has yet to be unlocked.
  void StartNewGame(Difficulty difficulty);
  void StartNewEasyGame() { StartNewGame(Difficulty::Easy); }
  void StartNewMediumGame() { StartNewGame(Difficulty::Medium); }
  void StartNewHardGame() { StartNewGame(Difficulty::Hard); }
  void StartNewExpertGame() { StartNewGame(Difficulty::Expert); }
  void CancelSelectionTapped() const;

  StartGameEventHandler StartGame;
  sigc::signal<void()> CancelDifficulty;
  sigc::signal<void()> DisplayExpertStore;

 private:
  CardList::Cards MenuCards() override;

  Handle<Image> gameTypeImage_;
  Handle<Label> gameTypeLabel_;
  std::vector<Handle<DifficultyMenuCard>> difficultyCards_;
};

}  // namespace tarnwick
