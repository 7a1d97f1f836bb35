// How the game-over dialog looks.
#include <utility>

#include "services/account/player_manager.h"
#include "services/audio/sound_manager.h"
#include "table/dialogs/game_over_dialog.h"
#include "widgets/effects.h"

namespace tarnwick {

// Filling the dialog also fills its handles through As, so LoadGame can run only after this
// returns. The badge does not apply updates by itself, which leaves RecordExperience and
// ShowExperience to decide when its totals move.
GameOverDialog& GameOverDialog::Open(Node& opener) {
  auto& dialog = Create<GameOverDialog>(opener, {.title = "Game over"});
  dialog.Fill(
      Column(PlayerInfoNode::Pill({.animatedUpdates = true, .applyUpdatesAutomatically = false})
                 .As(dialog.playerInfo_),
             dialog.Rewards(), dialog.Choices().As(dialog.choices_),
             dialog.VideoOffer().Hidden().As(dialog.videoOfferPanel_))
          .Gap(48));
  return dialog;
}

View GameOverDialog::Rewards() {
  View experience = Amount("Currency/Experience", "", "Experience").As(xpLabel_);
  // The label handle was filled by As in the statement above; naming the node any earlier would
  // use an empty handle.
  xpLabel_->GetNode().SetName("Experience earned");
  // Stays hidden until VideoEnded activates it for a watched video.
  View burst = Group(RewardBurst({"Particles/Star"})).Fill().Hidden().As(xpGainedEffect_);
  return Row(std::move(experience).Holding(std::move(burst)), Amount("Currency/Chip", "", "Chips")
                                                                  .As(chipsEarnedLabel_)
                                                                  .Hidden()
                                                                  .As(chipsEarnedPanel_))
      .Gap(90)
      .Height(120);
}

// Continue starts hidden. RecordExperience shows it unless the level rose, in which case
// LevelUpAlertDone does. The account link is built for all account types, and OnStart hides it for
// Facebook ones.
View GameOverDialog::Choices() {
  const bool isGuest = PlayerManager::GetAccountType() == PlayerManager::AccountType::Guest;
  return Column(
             Row(SecondaryButton("Double XP", On(&GameOverDialog::VideoButtonTapped), "Icons/Video")
                     .As(videoButton_),
                 PrimaryButton("Continue", On(&GameOverDialog::ContinueSelected))
                     .Hidden()
                     .As(continueButton_))
                 .Gap(40)
                 .Height(104),
             LinkButton(isGuest ? "Sign in to keep your progress safe" : "Your account",
                        On(&GameOverDialog::FacebookConnectTapped))
                 .Named("Account")
                 .As(facebookButton_))
      .Gap(20);
}

// Appears after Continue was tapped, so declining goes straight to Finish. Watch shares its
// handler with Double XP and therefore works only while video_ is Unseen.
View GameOverDialog::VideoOffer() {
  return Column(Paragraph("So close! Watch a short video to double this game's experience and "
                          "reach the next level."),
                Row(SecondaryButton("No thanks", On(&GameOverDialog::VideoOfferDeclined)),
                    PrimaryButton("Watch", On(&GameOverDialog::VideoButtonTapped), "Icons/Video"))
                    .Gap(40))
      .Named("Video offer")
      .Gap(32);
}

// Reads isWon_, which LoadGame must set first.
void GameOverDialog::ShowResult() {
  SoundManager::PlaySound(isWon_ ? Sounds::Won : Sounds::Lost);
  SetTitle(isWon_ ? "You won!" : "You lost", isWon_ ? RibbonTone::Gold : RibbonTone::Dusk);
  if (isWon_) Celebrate();
}

}  // namespace tarnwick
