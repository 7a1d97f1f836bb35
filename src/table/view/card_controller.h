// One card on the table. It shares its PlayingCard with the board, so turning the view over turns
// the card over.
#pragma once

#include <memory>

#include <sigc++/sigc++.h>

#include "cardgame/cards/playing_card.h"
#include "cardgame/cards/rectangle.h"
#include "platform/engine/ui/view.h"

namespace tarnwick {

inline const Vec2 kCardSize{200, 280};

// Enlarges a card while the pointer is over it.
class HoverBehavior final : public Component {
 public:
  void PointerEntered() { GetNode().SetScale(initialScale_ * hoverScale); }
  void Disable() { GetNode().SetScale(initialScale_); }

  float hoverScale = 1.2f;

 private:
  void OnCreate() override { initialScale_ = GetNode().Scale(); }

  Vec2 initialScale_{1};
};

class CardController final : public Component {
 public:
  static View Template();

  const CardPtr& Card() const { return card_; }
  void SetCard(CardPtr card);
  // Null for no face.
  void SetCardFace(std::unique_ptr<Node> face);
  void SetFaceShadow(Sprite shadow) { cardFaceShadow_->SetSprite(std::move(shadow)); }
  void UpdateCardFace();
  void UpdateCardFront();
  const Sprite& CardBack() const { return cardBack_->GetSprite(); }

  // The side that was last drawn.
  CardState State() const { return state_; }
  void RevealCard() { Turn(CardState::FaceUp); }
  void HideCard() { Turn(CardState::FaceDown); }
  // Turns the card at once and its picture a moment later.
  void Flip() { StartRoutine(FlipSteps()); }
  void BounceUp();

  // The card is in its new place at once, and its picture catches up within `seconds`.
  void Place(const Transform& pose, float seconds);
  // Where its picture is, in the parent's coordinates.
  Transform SeenPose() const { return GetNode().ToParent() * body_->ToParent(); }
  // A card that lies exactly under another is not drawn.
  void SetCovered(bool covered) { body_->SetOpacity(covered ? 0 : 1); }

  Rectangle ComputeFrame() const;
  bool ContainsPoint(Vec2 point) const { return ComputeFrame().ContainsPoint(point.x, point.y); }
  void BringToFront() { GetNode().BringToFront(); }
  void Destroy() { GetNode().Destroy(); }

  bool Selected() const { return cardFront_->GetColor() != kWhite; }
  void SetSelected(bool selected);
  bool HilightOnHover() const { return static_cast<bool>(hoverBehavior_); }
  void SetHilightOnHover(bool hilight);
  bool UserInteractionEnabled() const { return hitBox_->IsEnabled(); }
  void SetUserInteractionEnabled(bool enabled) { hitBox_->SetEnabled(enabled); }
  void SetButtonActive(bool active) { xButton_->SetActive(active); }
  void XButtonTapped() { CardSelected(*this); }

  Color selectedColor{0.608f, 0.757f, 0.78f, 1};
  sigc::signal<void(CardController&)> CardSelected;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Turn(CardState state);
  void CardStateUpdated();
  void UpdateCardBack();
  void Unfold();
  Routine FlipSteps();
  Routine BounceSteps();

  CardPtr card_;
  CardState state_ = CardState::FaceDown;
  bool isAnimating_ = false;
  sigc::connection cardBackUpdated_;

  Handle<Node> body_;
  Handle<Node> sides_;
  Handle<Node> backSide_;
  Handle<Node> frontSide_;
  Handle<Image> cardBack_;
  Handle<Box> cardFront_;
  Handle<Image> cardFaceShadow_;
  Handle<Image> groupShadow_;
  Handle<Node> cardFace_;
  Handle<Node> xButton_;
  Handle<PointerArea> hitBox_;
  Handle<HoverBehavior> hoverBehavior_;
};

}  // namespace tarnwick
