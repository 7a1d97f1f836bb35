/*
 * Builds five dialogs on one layout: a picture, a paragraph and the buttons below. Three of them
 * go through Ask, which also gives the back key its action; the other two fill the layout
 * themselves. Most answers do their work at once and then close the dialog. The dialog about a
 * game in progress instead notes the answer and raises its event when the closing animation is
 * done.
 */
#include "frontend/prompts/prompts.h"

#include <fmt/format.h>

#include "economy/currency/currency_manager.h"
#include "economy/themes/theme_elements.h"
#include "services/config/review_manager.h"

namespace tarnwick {
namespace {

struct Answer {
  std::string text;
  Action action;
};

View Prompt(View picture, std::string text, View buttons) {
  return Column(std::move(picture), Paragraph(std::move(text)), std::move(buttons)).Gap(36);
}

// A game put aside: the ace that it was played with, beside a card of the theme face down.
View GameAside() {
  return Group(ThemedCardBack(174).At(10, 2).Rotation(6.5f), Picture("Prompts/Resume"))
      .Size(360, 260);
}

View Choice(Answer lesser, Answer main) {
  return Row(SecondaryButton(std::move(lesser.text), std::move(lesser.action)),
             PrimaryButton(std::move(main.text), std::move(main.action)))
      .Gap(40);
}

// The back key gives the lesser answer.
void Ask(Dialog& dialog, std::string_view picture, std::string text, Answer no, Answer yes) {
  // This has to come before the next line, which moves the answer away; the same action is needed
  // for the key and for the button.
  dialog.SetBackAction(WithTapSound(no.action));
  dialog.Fill(Prompt(Picture(picture), std::move(text), Choice(std::move(no), std::move(yes))));
}

}  // namespace

GameInProgressAlert& GameInProgressAlert::Open(Node& opener) {
  // The buttons stay live during the closing animation, which is what lets the player still change
  // the answer in Choose.
  auto& alert = Dialog::Create<GameInProgressAlert>(
      opener, {.title = "Game in progress", .liveWhileClosing = true});
  alert.Fill(Prompt(GameAside(),
                    "You have a game that is not finished. A new game will take its place.",
                    Choice({"New game", alert.On(&GameInProgressAlert::NewGameSelected)},
                           {"Resume", alert.On(&GameInProgressAlert::ResumeSelected)})));
  return alert;
}

// The answer is stored on every tap, but closing starts once. Resume followed by New game during
// the animation leaves isNew_ true, so NewGame is the event raised.
void GameInProgressAlert::Choose(bool isNew) {
  isNew_ = isNew;
  if (!IsClosing()) Close();
}

// Waits for the end of the animation, when the answer can no longer change. isNew_ starts false,
// so a closing that went through neither button raises ResumeGame and leaves the saved game alone.
void GameInProgressAlert::DismissAnimationDone() { (isNew_ ? NewGame : ResumeGame)(); }

RateUsAlert& RateUsAlert::Open(Node& opener) {
  auto& alert = Dialog::Create<RateUsAlert>(opener, {.title = "Enjoying Tarnwick?"});
  Ask(alert, "Prompts/Rate", "A rating takes a moment, and helps other players find the game.",
      {"Later", alert.On(&RateUsAlert::LaterSelected)},
      {"Rate it", alert.On(&RateUsAlert::RateUsSelected)});
  return alert;
}

void RateUsAlert::RateUsSelected() {
  ReviewManager::LaunchReviewLink();
  // Set before Close, so that Accepted already gives the right answer to whoever is told of the
  // closing.
  accepted_ = true;
  Close();
}

void RateUsAlert::LaterSelected() {
  ReviewManager::ResetReviewCheck();
  accepted_ = false;
  Close();
}

InstagramFollowAlert& InstagramFollowAlert::Open(Node& opener) {
  auto& alert = Dialog::Create<InstagramFollowAlert>(opener, {.title = "Stay in touch"});
  Ask(alert, "Prompts/Follow",
      fmt::format("Follow us for news of the game, and take {} coins as our thanks.", kReward),
      {"No thanks", alert.On(&InstagramFollowAlert::NoThanksSelected)},
      {"Follow", alert.On(&InstagramFollowAlert::LikeSelected)});
  return alert;
}

// The payment and the text in Open both take the amount from kReward, so the 5 coins promised and
// the 5 coins given change together.
void InstagramFollowAlert::LikeSelected() {
  ReviewManager::LaunchInstagramPageLink();
  CurrencyManager::AddCurrency(kReward, true);
  Close();
}

void InstagramFollowAlert::NoThanksSelected() {
  ReviewManager::DeclineInstagramPage();
  Close();
}

NewFeaturesAlert& NewFeaturesAlert::Open(Node& opener) {
  auto& alert = Dialog::Create<NewFeaturesAlert>(opener, {.title = "What's new"});
  // There is a single answer, so the button and the back key share it.
  const Action done = alert.On(&NewFeaturesAlert::ContinueSelected);
  alert.SetBackAction(WithTapSound(done));
  alert.Fill(Prompt(Picture("Prompts/NewFeatures"),
                    "Play others online for chips, spin for a daily bonus, "
                    "and try the challenges and themes.",
                    PrimaryButton("Continue", done)));
  return alert;
}

// The reason changes the title and the text but not the answers: a player refused online play can
// also choose Later, which just closes the dialog.
UpdatePromptAlert& UpdatePromptAlert::Open(Node& opener, Reason reason) {
  const bool isRefusal = reason == Reason::OnlinePlayRefused;
  auto& alert = Dialog::Create<UpdatePromptAlert>(
      opener, {.title = isRefusal ? "Update needed" : "Update available"});
  Ask(alert, "Prompts/Update",
      isRefusal ? "This version of Tarnwick cannot play online. Update it to join the others."
                : "A newer version of Tarnwick is ready. Your progress stays as it is.",
      {"Later", alert.On(&UpdatePromptAlert::LaterSelected)},
      {"Download", alert.On(&UpdatePromptAlert::DownloadSelected)});
  return alert;
}

void UpdatePromptAlert::DownloadSelected() {
  ReviewManager::LaunchAppLink();
  Close();
}

}  // namespace tarnwick
