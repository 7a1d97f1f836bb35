/*
 * Builds big cards that show a won-lost record, and keeps them current. Build stores the scope and
 * the unlock and binds the pie and the lock layer, and Refresh later fills them, at the start and
 * after each unlock or change in statistics. ResumeGameMenuCard never calls Build, so it has no
 * pie, and shows the board it is given instead.
 */
#include "frontend/cards/plain_record_cards.h"

#include "cardgame/rules/game_board.h"
#include "economy/currency/currency_manager.h"
#include "frontend/cards/locked_menu_card.h"
#include "frontend/cards/record_menu_cards.h"
#include "frontend/cards/saved_game_summary.h"
#include "services/notifications/notification_manager.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "widgets/palette.h"

namespace tarnwick {

// The body must already carry the component that this is called on, since the handles are bound
// into that component.
View PlainRecordCard::Build(View body, RecordScope scope, const Presentation& shown,
                            std::optional<UnlockType> unlock) {
  scope_ = scope;
  unlock_ = unlock;
  return std::move(body).Holding(
      CardFace(CardSize::Big, shown),
      CardFooter(WonLostPie::Create(Text("Not played yet", Type::kBody)).As(pie_)),
      LockedLayer().As(lockedLayer_));
}

void PlainRecordCard::OnStart() {
  NotificationManager::AddObserver(CurrencyManager::kGameModeUnlockedNotification, *this,
                                   &PlainRecordCard::Refresh);
  StatisticsAccessLayer::PlayerExperienceUpdated().connect(On(&PlainRecordCard::Refresh));
  // Build only binds the handles, so without this first call the lock and the record would wait
  // for an event.
  Refresh();
}

void PlainRecordCard::Refresh() {
  if (!pie_) return;
  // A card without an unlock is never locked, and CurrencyManager is not asked about it.
  const bool isLocked = unlock_ && !CurrencyManager::IsPurchaseUnlocked(*unlock_);
  lockedLayer_->SetActive(isLocked);
  pie_->GetNode().SetActive(!isLocked);
  pie_->Show(scope_.Record());
}

View GameMenuCard::Create(GameVariant variant, Difficulty difficulty) {
  const Presentation shown = PresentationOf(difficulty);
  View body = CardBody(CardSize::Big, shown.color).With<GameMenuCard>();
  auto& card = body.First<GameMenuCard>();
  return card.Build(
      std::move(body), {variant, difficulty}, shown,
      difficulty == Difficulty::Expert ? std::optional(UnlockType::Expert) : std::nullopt);
}

void GameMenuCard::UpdateGameMode(GameVariant variant) {
  // The exchange stores the new variant and returns the old one, so setting the same variant twice
  // refreshes nothing.
  if (std::exchange(scope_.variant, variant) != variant) Refresh();
}

View GameTypeCard::Create(GameVariant variant) {
  const Presentation shown = PresentationOf(variant);
  View body = CardBody(CardSize::Big, shown.color).With<GameTypeCard>();
  auto& card = body.First<GameTypeCard>();
  // The scope has no difficulty, which makes the record cover them all. Regular is singled out
  // because UnlockFor answers Cut Throat for it, and the card would then be locked along with that
  // variant.
  return card.Build(
      std::move(body), {variant}, shown,
      variant == GameVariant::Regular ? std::nullopt : std::optional(UnlockFor(variant)));
}

View ResumeGameMenuCard::Create() {
  const Vec2 size = SizeOf(CardSize::Big);
  return View("Card").Size(size.x, size.y).With<ResumeGameMenuCard>();
}

// The board must not be null, as it is read at once. The old children go first, so the card can be
// given another board later.
void ResumeGameMenuCard::SetBoard(std::shared_ptr<GameBoard> board) {
  board_ = std::move(board);
  scope_ = {board_->Variant(), board_->Configuration().Difficulty()};
  const Presentation shown = PresentationOfSaved(*board_);
  GetNode().DestroyChildren();
  GetNode().Add(CardBody(CardSize::Big, shown.color)
                    .Holding(CardFace(CardSize::Big, shown), SavedGameSummary(*board_)));
}

void MainMenuScrollManager::OnStart() {
  const auto cards = GetNode().GetAll<ResumeGameMenuCard>();
  if (cards.empty()) return;
  const auto saved = GameAccessLayer::SavedGame();
  cards.front()->GetNode().SetActive(saved != nullptr);
  if (saved) cards.front()->SetBoard(saved);
}

}  // namespace tarnwick
