// The deal: the antes, the cards one by one, and at last the deck and the up-card.
#include <utility>
#include <vector>

#include "platform/engine/tween.h"
#include "services/audio/sound_manager.h"
#include "table/view/move_presenter.h"

namespace tarnwick {
namespace {

// Shorter than the 0.5 s that a card slides, so about five cards are on the way at once.
constexpr float kCardInterval = 0.1f;
constexpr float kAnteSeconds = 0.8f;
constexpr float kPauseAroundSpread = 0.3f;
constexpr float kPauseAfterDeal = 0.7f;

// Borrows both pointers, the cards from the DealMove and the fan from the table, so it must not
// outlive either.
struct Recipient {
  const CardCollection* cards;
  CardFanController* fan;
};

// In the order in which they get their cards.
std::vector<Recipient> Recipients(const Table& table, const DealMove& deal) {
  const int seats = table.SeatCount();
  const bool isSwitch = table.Variant() == GameVariant::Switch;
  const Seat& dealer = table.seats.at(deal.dealer);
  std::vector<Recipient> recipients;
  // Step 1 is the seat after the dealer and the last step is the dealer itself: with four seats
  // and dealer 2 the order is 3, 0, 1, 2.
  for (int step = 1; step <= seats; ++step) {
    const int seat = (deal.dealer + step) % seats;
    recipients.push_back({&deal.playerHands.at(seat), table.seats.at(seat).hand.Get()});
  }
  if (isSwitch) {
    // The dealer's entry was added last, so back() is its own hand, sent here to the right deal
    // fan. The two further hands follow the seats' in playerHands: with four seats, index 4 is the
    // dealer's left hand and index 5 the one on the table.
    recipients.back().fan = dealer.rightDealHand.Get();
    recipients.push_back({&deal.playerHands.at(seats), dealer.leftDealHand.Get()});
    recipients.push_back({&deal.playerHands.at(seats + 1), table.rightFan.Get()});
  }
  // The fan is null on a table without a widow. DealHands dereferences every fan, so the widow
  // must then be empty for the next line to drop it.
  recipients.push_back({&deal.widow, table.widowFan.Get()});
  std::erase_if(recipients, [](const Recipient& recipient) { return recipient.cards->IsEmpty(); });
  return recipients;
}

}  // namespace

Routine MovePresenter::Show(DealMove deal) const {
  table_.UpdateRoundCounter();
  table_.UpdateCurrentPlayer(deal.dealer);
  for (const Seat& seat : table_.seats) seat.panel->ClearMessage();
  SoundManager::PlaySound(Sounds::DealingCards);
  if (table_.Variant() == GameVariant::Banking) co_await CollectAntes();

  co_await DealHands(deal);
  co_await Seconds(kPauseAroundSpread);
  SpreadHands(deal.dealer);
  co_await Seconds(kPauseAroundSpread);
  table_.UpdateLocalScore(table_.board->MyPlayerId());
  if (table_.Variant() != GameVariant::Switch) co_await DealDeck(deal);
  co_await Seconds(kPauseAfterDeal);
}

Routine MovePresenter::CollectAntes() const {
  // The board does not carry over what the last round left in the pot.
  table_.tokenFan->Clear();
  // Not read from the board, which has already applied the deal. UpdatePotLabel brings in its
  // total once the tokens have had time to arrive.
  table_.potLabel->SetText("0");
  co_await Seconds(kCardInterval);
  for (const Seat& seat : table_.seats) {
    if (TokenController* token = seat.panel->GetLastToken()) table_.tokenFan->Add(*token);
  }
  table_.tokenFan->RearrangeTokens(true);
  co_await Seconds(kAnteSeconds);
  table_.UpdatePotLabel();
}

// Takes the move by value, so that the routine's own frame keeps it alive: the recipients point
// into it across the waits. Every hand left in the list must hold kHandSize cards.
Routine MovePresenter::DealHands(DealMove deal) const {
  const Node& dealPoint = *table_.seats.at(deal.dealer).dealLocation;
  const std::vector<Recipient> recipients = Recipients(table_, deal);
  for (int index = 0; index < kHandSize; ++index) {
    for (const Recipient& to : recipients) {
      CardController& card =
          table_.AddCard(*to.fan, (*to.cards)[index], dealPoint.Position(), CardState::FaceDown);
      Tween::MoveTo(card.GetNode(), to.fan->GetNode().Position(), kSlideSeconds);
      co_await Seconds(kCardInterval);
    }
  }
}

void MovePresenter::SpreadHands(int dealer) const {
  const Seat& local = table_.seats.at(table_.board->MyPlayerId());
  local.hand->RevealCards();
  // In Switch the dealer's cards lie in its two deal fans and its ordinary hand is still empty, so
  // a local dealer has both turned up here.
  if (table_.Variant() == GameVariant::Switch && table_.IsLocal(dealer)) {
    local.leftDealHand->RevealCards();
    local.rightDealHand->RevealCards();
  }
  for (CardFanController* fan : table_.Fans()) fan->RearrangeCards(true);
}

Routine MovePresenter::DealDeck(DealMove deal) const {
  const Vec2 dealPoint = table_.seats.at(deal.dealer).dealLocation->Position();
  CardFanController& deck = *table_.deckFan;
  // The board's deck is a copy of the move's, and the views must turn the board's cards.
  for (const CardPtr& card : table_.board->Deck()) {
    table_.AddCard(deck, card, dealPoint, CardState::FaceDown);
  }
  deck.RearrangeCards(true);
  co_await Seconds(kSlideSeconds);

  CardFanController& pile = *table_.discardFan;
  table_.AddCard(pile, deal.discardCard, deck.GetNode().Position(), CardState::FaceDown).Flip();
  pile.RearrangeCards(true);
}

}  // namespace tarnwick
