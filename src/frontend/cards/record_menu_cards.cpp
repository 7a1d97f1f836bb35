/*
 * Builds the tappable cards for variants, difficulties and game types. Each Create binds the pie
 * and the layers or badges first, then calls the card's update method, which writes through those
 * handles and decides which of them is visible. Variant and difficulty cards also listen for new
 * statistics, while a game type's card changes only when UpdateGameType is called.
 */
#include "frontend/cards/record_menu_cards.h"

#include "cardgame/rules/game_board.h"
#include "economy/currency/currency_manager.h"
#include "frontend/cards/saved_game_summary.h"
#include "services/notifications/notification_manager.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"
#include "widgets/effects.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

Presentation PresentationOfType(GameType type) {
  if (type == GameType::Online) {
    return {"Online", "Play others for chips", Palette::kSky, "Modes/Online"};
  }
  if (type == GameType::Friendly) {
    return {"Play a friend", "A private match, for fun", Palette::kGoldLip, "Modes/Friendly"};
  }
  // Reached by any type other than Online and Friendly.
  return {"Single player", "Play the computer", Palette::kLake, "Modes/Single"};
}

}  // namespace

bool IsDifficultyUnlocked(Difficulty difficulty) {
  return difficulty != Difficulty::Expert ||
         CurrencyManager::IsPurchaseUnlocked(UnlockType::Expert);
}

View LockedLayer() {
  return Group(Padlock().Pin(Anchor::kTopRight, -24, -22),
               CardFooter(Tag("Tap to unlock", Palette::kNight.WithAlpha(0.5f))))
      .Fill();
}

View GameVariantMenuCard::Create(GameVariant variant) {
  View view = MainMenuCard::Create<GameVariantMenuCard>(MenuCardType::GameMode, CardSize::Big,
                                                        Palette::kDeep);
  auto& card = view.First<GameVariantMenuCard>();
  view = std::move(view).Holding(CardFooter(RecordPie().As(card.pie_)),
                                 Group().Fill().As(card.resumeLayer_));
  card.UpdateGameVariant(variant);
  return view;
}

void GameVariantMenuCard::OnStart() {
  // Only the pie follows the statistics. The saved game is looked up in UpdateGameVariant alone,
  // so a card turns into a resume card, or back, only through that call.
  StatisticsAccessLayer::PlayerExperienceUpdated().connect(On(&GameVariantMenuCard::UpdatePie));
}

void GameVariantMenuCard::UpdateGameVariant(GameVariant variant) {
  scope_.variant = variant;
  const auto saved = GameAccessLayer::SavedGame();
  // The null check must come first, as the other two tests read the board. With an unfinished
  // Banking game saved, the Banking card offers to resume it and the Regular card still shows its
  // pie.
  isResume_ = saved && saved->Variant() == variant && !saved->IsGameOver();
  ShowFace(CardSize::Big, isResume_ ? PresentationOfSaved(*saved) : PresentationOf(variant));
  // Cleared even when no summary follows, so a card that changes its variant does not keep the old
  // seats.
  resumeLayer_->DestroyChildren();
  if (isResume_) resumeLayer_->Add(SavedGameSummary(*saved));
  // The pie and the summary's seats both sit in the card's footer, so only one of them may show.
  pie_->GetNode().SetActive(!isResume_);
  UpdatePie();
}

View DifficultyMenuCard::Create(GameVariant variant, tarnwick::Difficulty difficulty) {
  View view = MainMenuCard::Create<DifficultyMenuCard>(MenuCardType::Difficulty, CardSize::Big,
                                                       Palette::kDeep);
  auto& card = view.First<DifficultyMenuCard>();
  view = std::move(view).Holding(CardFooter(RecordPie().As(card.pie_)),
                                 LockedLayer().As(card.lockedLayer_));
  card.UpdateGameMode(variant, difficulty);
  return view;
}

// Create has already filled the card through UpdateGameMode, so this only subscribes to later
// changes.
void DifficultyMenuCard::OnStart() {
  NotificationManager::AddObserver(CurrencyManager::kGameModeUnlockedNotification, *this,
                                   &DifficultyMenuCard::Refresh);
  StatisticsAccessLayer::PlayerExperienceUpdated().connect(On(&DifficultyMenuCard::Refresh));
}

void DifficultyMenuCard::UpdateGameMode(GameVariant variant, tarnwick::Difficulty difficulty) {
  // The difficulty must be set before Refresh, because Difficulty() dereferences the scope's
  // optional value without a check.
  scope_ = {variant, difficulty};
  ShowFace(CardSize::Big, PresentationOf(difficulty));
  Refresh();
}

void DifficultyMenuCard::Refresh() {
  const bool isUnlocked = IsDifficultyUnlocked(Difficulty());
  lockedLayer_->SetActive(!isUnlocked);
  pie_->GetNode().SetActive(isUnlocked);
  pie_->Show(scope_.Record());
}

View GameTypeMenuCard::Create(GameType type, CardSize size) {
  View view = MainMenuCard::Create<GameTypeMenuCard>(MenuCardType::GameMode, size, Palette::kDeep);
  auto& card = view.First<GameTypeMenuCard>();
  card.ShowFace(size, PresentationOfType(type));
  // Everything in the footer starts hidden. UpdateGameType reveals one of the three for online
  // play, and on the other cards they all stay hidden.
  view = std::move(view).Holding(
      CardFooter(Group(Tag("New!").With<Pulse>().Hidden().As(card.newModeBadge_),
                       Tag("Free spin ready").With<Pulse>().Hidden().As(card.chipsBadge_),
                       RecordPie().Hidden().As(card.pie_))));
  card.UpdateGameType(type);
  return view;
}

void GameTypeMenuCard::UpdateGameType(GameType gameType) {
  if (gameType != GameType::Online) return;
  // The order sets the priority: news of the slot machine, then a waiting free spin, then the
  // record. A player who has not seen the slot introduction gets "New!" even when the daily bonus
  // is due.
  if (!StorageManager::LocalFlag(CurrencyManager::kDisplayedSlotIntroFlag)) {
    return ShowAlone(*newModeBadge_);
  }
  if (CurrencyManager::ShouldDisplayDailyBonus()) return ShowAlone(*chipsBadge_);
  ShowAlone(pie_->GetNode());
  pie_->Show({.won = GetOnlineStatistic(StatisticType::Victory),
              .lost = GetOnlineStatistic(StatisticType::Loss),
              .games = GetOnlineStatistic(StatisticType::GameCount)});
}

int GameTypeMenuCard::GetOnlineStatistic(StatisticType type) {
  // With 3 victories in Regular and 2 in Cut Throat, the card counts 5. Online games of other
  // variants are left out.
  return StatisticsAccessLayer::GetOnlineStatistic(GameVariant::Regular, type) +
         StatisticsAccessLayer::GetOnlineStatistic(GameVariant::CutThroat, type);
}

}  // namespace tarnwick
