/*
 * Shows a notice with a single button over the opener; the button and the back action share one
 * close action, to which the back action adds a tap sound.
 */
#include "economy/alerts/no_videos_alert.h"

namespace tarnwick {

NoVideosAlert& NoVideosAlert::Open(Node& opener) {
  auto& alert = Dialog::Create<NoVideosAlert>(opener, {.title = "No video yet"});
  const Action close = alert.On(&NoVideosAlert::ContinueSelected);
  alert.SetBackAction(WithTapSound(close));
  alert.Fill(
      Column(Picture("Prompts/NoVideo").Height(240),
             Paragraph("There is no video to watch just now.\nPlease try again in a moment."),
             PrimaryButton("Continue", close))
          .Gap(32));
  return alert;
}

}  // namespace tarnwick
