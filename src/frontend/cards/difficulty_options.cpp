/*
 * Shows a card for each difficulty and turns a tap into a stored setting and a signal. Create
 * builds the screen, and UpdateGameMode later changes the heading and the cards in place for
 * another variant. StartNewGame either starts a game or sends the player to the store.
 */
#include "frontend/cards/difficulty_options.h"

#include "platform/core/enums.h"
#include "widgets/buttons.h"
#include "widgets/screen_parts.h"

namespace tarnwick {

View DifficultyOptions::Create() {
  // The component has to exist before the contents are built, since they bind to its handlers and
  // fill its handles.
  View view = View("DifficultyOptions").Fill().With<DifficultyOptions>();
  auto& screen = view.First<DifficultyOptions>();
  return std::move(view).Holding(screen.List(CardList::Snapping::None),
                                 BackButton(screen.On(&DifficultyOptions::CancelSelectionTapped)),
                                 Row(Picture(Sprite()).Size(100, 72).As(screen.gameTypeImage_),
                                     Text("", Type::kTitle.Sized(44)).As(screen.gameTypeLabel_),
                                     Text("Choose your rivals", Type::kNote.Sized(30)))
                                     .Padding({24, 0, 40, 0})
                                     .Height(kTouchSize)
                                     .Backed(Surface::Pill())
                                     .Pin(Anchor::kBottom, 0, 42));
}

CardList::Cards DifficultyOptions::MenuCards() {
  const GameVariant variant = GameConfiguration(GameType::Single).Variant();
  CardList::Cards cards;
  for (const Difficulty difficulty : Enums::Values<Difficulty>()) {
    cards.big.push_back(WhenTapped(
        DifficultyMenuCard::Create(variant, difficulty).As(difficultyCards_.emplace_back()),
        On(&DifficultyOptions::StartNewGame, difficulty)));
  }
  return cards;
}

void DifficultyOptions::UpdateGameMode(GameVariant variant) {
  const Presentation shown = PresentationOf(variant);
  gameTypeImage_->SetSprite(shown.picture);
  gameTypeLabel_->SetText(shown.name);
  // Each card keeps its own difficulty and only the variant changes, so the list need not be
  // rebuilt.
  for (const auto& card : difficultyCards_) card->UpdateGameMode(variant, card->Difficulty());
}

void DifficultyOptions::StartNewGame(Difficulty difficulty) {
  // Leaves before the buttons are disabled, so the screen can still be used after a visit to the
  // store.
  if (!IsDifficultyUnlocked(difficulty)) return DisplayExpertStore();
  DisableButtons();
  // Stored before StartGame is raised, so that its handlers already find the new difficulty.
  GameConfiguration(GameType::Single).SetDifficulty(difficulty);
  StartGame(*this);
}

void DifficultyOptions::CancelSelectionTapped() const {
  DisableButtons();
  CancelDifficulty();
}

}  // namespace tarnwick
