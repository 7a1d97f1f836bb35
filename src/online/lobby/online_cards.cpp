/*
 * Makes the big cards of the online lobby: one for each variant, one for the last friendly match
 * and one for joining a friend. A card's footer is built first and binds its parts to the card's
 * handles. The data is then loaded into them, and the parts that do not apply are switched off.
 * The variant cards share one Create and differ in the footer passed to it.
 */
#include "online/lobby/online_cards.h"

#include "frontend/cards/locked_menu_card.h"
#include "frontend/stats/game_records.h"
#include "services/storage/game_access_layer.h"
#include "widgets/elements.h"

namespace tarnwick {

// The footer gets the card so that it can bind its handles. It has to be in place before
// UpdateGameVariant, which already uses them.
View OnlineGameMenuCard::Create(GameVariant variant, View (*footer)(OnlineGameMenuCard&)) {
  View view = MainMenuCard::Create<OnlineGameMenuCard>(MenuCardType::GameMode, CardSize::Big, {});
  auto& card = view.First<OnlineGameMenuCard>();
  view = std::move(view).Holding(CardFooter(footer(card)));
  card.UpdateGameVariant(variant);
  return view;
}

// Both footers are built, one over the other's place, and UpdateGameCount shows one of them: the
// record for an unlocked variant, the padlock for a locked one.
View OnlineGameMenuCard::ForRandomMatch(GameVariant variant) {
  return Create(variant, [](OnlineGameMenuCard& card) {
    const TextStyle note = Type::kBody.Sized(26).Wrapped(2);
    return Group(WonLostPie::Create(Tag("Find a match", Palette::kNight.WithAlpha(0.6f)))
                     .As(card.gameStatsLayer_),
                 Column(Row(Padlock(), Text("Join only", Type::kStrong)).Gap(14),
                        Text("Unlock it to open matches of your own", note).Width(320))
                     .Gap(14)
                     .As(card.joinGameLayer_));
  });
}

// Binds neither layer, which is how UpdateGameCount knows that there is nothing to refresh.
View OnlineGameMenuCard::ForCreating(GameVariant variant) {
  return Create(variant, [](OnlineGameMenuCard&) {
    return Tag("Create a match", Palette::kNight.WithAlpha(0.6f));
  });
}

void OnlineGameMenuCard::UpdateGameVariant(GameVariant variant) {
  // Stored first, since UpdateGameCount looks up the lock and the record by it.
  gameVariant_ = variant;
  ShowFace(CardSize::Big, PresentationOf(variant));
  UpdateGameCount(0);
}

void OnlineGameMenuCard::UpdateGameCount(int count) {
  gameCount_ = count;
  if (!gameStatsLayer_) return;
  joinGameLayer_->SetActive(!IsVariantUnlocked(gameVariant_));
  gameStatsLayer_->GetNode().SetActive(IsVariantUnlocked(gameVariant_));
  gameStatsLayer_->Show(OnlineRecordOf(gameVariant_));
}

View OnlineLastMatchMenuCard::Create() {
  View view =
      MainMenuCard::Create<OnlineLastMatchMenuCard>(MenuCardType::LastMatch, CardSize::Big, {});
  auto& card = view.First<OnlineLastMatchMenuCard>();
  view = std::move(view).Holding(
      CardFooter(Column(Text("", Type::kStrong).Width(350).As(card.matchNameLabel_),
                        Tag("Create it again", Palette::kGold).As(card.createLayer_),
                        Tag("Join it again", Palette::kGold).As(card.joinLayer_))));
  card.LoadLastMatch();
  return view;
}

void OnlineLastMatchMenuCard::LoadLastMatch() {
  Presentation shown = PresentationOf(GameAccessLayer::GetFriendlyGameVariant());
  // The exchange puts "Last match" in the title and moves the variant's own name down to the
  // blurb.
  shown.blurb = std::exchange(shown.name, "Last match");
  const bool created = GameAccessLayer::GetFriendlyGameCreated();
  ShowFace(CardSize::Big, shown);
  matchNameLabel_->SetText(GameAccessLayer::GetFriendlyGameName());
  // Just one of the two tags shows, matching the part that RelaunchLastMatch will take.
  createLayer_->SetActive(created);
  joinLayer_->SetActive(!created);
}

// Nothing on this card changes later, so it needs no handles and no loading step.
View OnlineJoinMenuCard::Create() {
  const Presentation shown{"Join a friend", "With their match's name", Palette::kSky,
                           "Modes/Friendly"};
  return MainMenuCard::Create<OnlineJoinMenuCard>(MenuCardType::Join, CardSize::Big, shown.color)
      .Holding(CardFace(CardSize::Big, shown),
               CardFooter(Tag("Enter a name", Palette::kNight.WithAlpha(0.6f))));
}

}  // namespace tarnwick
