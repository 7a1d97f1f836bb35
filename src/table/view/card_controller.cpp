/*
 * Draws a card and animates it in three nested layers. The card's own node holds its place on the
 * table, body_ holds the picture's passing offset from it while Place lets it catch up, and sides_
 * is squeezed and widened when the card turns, so a turn and a move can run together. card_ is the
 * shared card and state_ the side last drawn from it; they differ during the first part of a flip.
 * SetCard must come before the face and the turning methods, which use card_ unchecked.
 */
#include "table/view/card_controller.h"

#include <utility>

#include "platform/engine/tween.h"
#include "table/view/card_factory.h"
#include "table/view/frames.h"
#include "widgets/palette.h"

namespace tarnwick {
namespace {

constexpr float kFlipSeconds = 0.25f;
constexpr float kUnfoldSeconds = 0.18f;
const Vec2 kEdgeOn{0.08f, 1};

constexpr float kBounceHeight = 60;
constexpr float kBounceDelay = 0.1f;
constexpr float kBounceSeconds = 0.3f;

constexpr float kShadowDrop = -7;

}  // namespace

View CardController::Template() {
  View view = View("Card").Size(kCardSize.x, kCardSize.y).With<CardController>();
  auto& card = view.First<CardController>();
  View back = Group(Picture("Cards/Shadow").At(0, kShadowDrop),
                    Picture(Sprite()).Size(kCardSize.x, kCardSize.y).As(card.cardBack_));
  View front = Group(Picture(Sprite()).At(0, kShadowDrop).As(card.cardFaceShadow_),
                     Picture(Sprite()).Hidden().As(card.groupShadow_),
                     Panel({.fill = Palette::kCream, .radius = 18})
                         .Size(kCardSize.x, kCardSize.y)
                         .As(card.cardFront_));
  View close = Panel({.fill = Palette::kEmber, .radius = kRound})
                   .Named("Card close")
                   .Size(56)
                   .Holding(Picture("Icons/Close").Size(36))
                   .OnTap(card.On(&CardController::XButtonTapped));
  return std::move(view)
      .With<PointerArea>()
      .As(card.hitBox_)
      .Holding(Group(Group(std::move(back).As(card.backSide_),
                           std::move(front).Hidden().As(card.frontSide_))
                         .As(card.sides_))
                   .As(card.body_),
               std::move(close).Pin(Anchor::kTopRight, 12, 12).Hidden().As(card.xButton_));
}

void CardController::OnEnable() {
  UpdateCardBack();
  cardBackUpdated_ = CardFactory::CardBackUpdated().connect(On(&CardController::UpdateCardBack));
}

void CardController::OnDisable() {
  cardBackUpdated_.disconnect();
  // A bounce that never reaches its last step would otherwise keep the flag set and block later
  // ones.
  isAnimating_ = false;
}

void CardController::UpdateCardBack() { cardBack_->SetSprite(CardFactory::SpriteForCardBack()); }

void CardController::SetCard(CardPtr card) {
  card_ = std::move(card);
  GetNode().SetName("Card " + card_->ToShortString());
  CardStateUpdated();
}

void CardController::SetCardFace(std::unique_ptr<Node> face) {
  if (cardFace_) cardFace_->Destroy();
  cardFace_ = face ? &frontSide_->Add(std::move(face)) : nullptr;
  // A face brings its own paper.
  cardFront_->SetEnabled(!cardFace_);
  CardStateUpdated();
}

void CardController::UpdateCardFace() { SetCardFace(CardFactory::SpriteForPlayingCard(*card_)); }

void CardController::UpdateCardFront() {
  groupShadow_->SetSprite(CardFactory::SpriteForCardGroup(*card_));
  groupShadow_->GetNode().SetActive(card_->group > 0);
}

void CardController::CardStateUpdated() {
  state_ = card_->currentState;
  backSide_->SetActive(state_ == CardState::FaceDown);
  frontSide_->SetActive(state_ == CardState::FaceUp);
}

void CardController::Turn(CardState state) {
  // Compares with the drawn side, so revealing a card already drawn face up plays no unfolding.
  if (state_ == state) return;
  card_->currentState = state;
  CardStateUpdated();
  Unfold();
}

void CardController::Unfold() {
  sides_->SetScale(kEdgeOn);
  Tween::ScaleTo(*sides_, Vec2(1), kUnfoldSeconds);
}

Routine CardController::FlipSteps() {
  card_->currentState = card_->IsFaceUp() ? CardState::FaceDown : CardState::FaceUp;
  // The 200-wide card narrows to 16 in 0.25 seconds, the sides are swapped there, and it opens
  // again in 0.18.
  Tween::ScaleTo(*sides_, kEdgeOn, kFlipSeconds, Ease::In);
  co_await Seconds(kFlipSeconds);
  CardStateUpdated();
  Unfold();
}

void CardController::BounceUp() {
  // One bounce at a time: a second one could take the raised position for its rest and leave the
  // card too high.
  if (!std::exchange(isAnimating_, true)) StartRoutine(BounceSteps());
}

Routine CardController::BounceSteps() {
  co_await Seconds(kBounceDelay);
  const Vec2 rest = GetNode().Position();
  Tween::MoveTo(GetNode(), rest + Vec2(0, kBounceHeight), kBounceSeconds);
  co_await Seconds(kBounceSeconds);
  Tween::MoveTo(GetNode(), rest, kBounceSeconds);
  co_await Seconds(kBounceSeconds);
  isAnimating_ = false;
}

void CardController::Place(const Transform& pose, float seconds) {
  // The picture's pose has to be read before the node moves, because it is worked out from the
  // node.
  const Transform seen = seconds > 0 ? SeenPose() : pose;
  GetNode().SetPosition(pose.origin);
  GetNode().SetScale(pose.scale);
  GetNode().SetRotation(pose.rotation);

  Tween::Stop(*body_);
  // Set against the new place so that the picture stays where it was: a card at x 100 placed at
  // 300, at scale 1 and unrotated, starts body_ at -200 and slides to 0.
  body_->SetPosition(pose.Unapply(seen.origin));
  body_->SetScale(seen.scale / pose.scale);
  body_->SetRotation(seen.rotation - pose.rotation);
  if (seen == pose) return;
  Tween::MoveTo(*body_, Vec2(0), seconds);
  Tween::ScaleTo(*body_, Vec2(1), seconds);
  Tween::RotateTo(*body_, 0, seconds);
}

Rectangle CardController::ComputeFrame() const { return ScaledFrameOf(GetNode()); }

void CardController::SetSelected(bool selected) {
  for (Graphic* picture : frontSide_->GetAll<Graphic>()) {
    // Selected() reads this colour back from cardFront_, so a white selectedColor would never
    // count as selected.
    picture->SetColor(selected ? selectedColor : kWhite);
  }
}

void CardController::SetHilightOnHover(bool hilight) {
  if (hilight == HilightOnHover()) return;
  if (hilight) {
    hoverBehavior_ = GetNode().AddComponent<HoverBehavior>();
    hitBox_->Entered.connect(hoverBehavior_->On(&HoverBehavior::PointerEntered));
    hitBox_->Exited.connect(hoverBehavior_->On(&HoverBehavior::Disable));
  } else {
    // Puts the scale back first; a card under the pointer would otherwise stay enlarged.
    hoverBehavior_->Disable();
    hoverBehavior_->Remove();
  }
}

}  // namespace tarnwick
