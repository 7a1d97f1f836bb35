/*
 * Runs notices that close by themselves. The buttons and the back action do not close a notice but
 * set the animator's skip flag, and Play, which checks it frame by frame, makes the one call to
 * Close.
 */
#include "table/dialogs/notices.h"

#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

constexpr double kNoticeSeconds = 4;

}  // namespace

void Notice::OnCreate() {
  // Must come before Play starts, whose loop reads the animator at once.
  animator_ = GetNode().AddComponent<Animator>();
  SetBackAction(On(&Notice::Skip));
  StartRoutine(Play());
}

Routine Notice::Play() {
  // Fixed once at the start: a notice opened at second 10 closes on the first frame at or after
  // 14.
  const double end = GetEngine().Time() + kNoticeSeconds;
  while (!animator_->GetBool("skip") && GetEngine().Time() < end) co_await NextFrame();
  Close();
}

RoundOverNotification& RoundOverNotification::Open(Node& opener) {
  auto& notice = Create<RoundOverNotification>(opener, {.title = "Round over"});
  notice.Fill(Column(Paragraph("The hands are on the table.").As(notice.notificationText_),
                     PrimaryButton("Done", notice.On(&RoundOverNotification::DoneButtonTapped)))
                  .Gap(40));
  return notice;
}

DrawNotification& DrawNotification::Open(Node& opener) {
  auto& notice = Create<DrawNotification>(opener, {.title = "A draw"});
  notice.Fill(Column(Paragraph("The deck has run out, so nobody loses a token."),
                     PrimaryButton("OK", notice.On(&DrawNotification::OkTapped)))
                  .Gap(40));
  return notice;
}

}  // namespace tarnwick
