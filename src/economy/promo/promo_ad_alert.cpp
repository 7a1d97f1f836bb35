/*
 * Shows a dialog that promotes another app and can open its store page. The app is chosen during
 * construction, and Open lays the dialog out only if there is one. OnStart then removes an empty
 * dialog, lets a launch promo be closed at once, or runs a countdown before the close button
 * appears. Both buttons leave through CloseSelected.
 */
#include "economy/promo/promo_ad_alert.h"

#include <string>

#include "platform/engine/engine.h"
#include "widgets/effects.h"

namespace tarnwick {
namespace {

constexpr int kCountdownSeconds = 3;

// A launch promo without a launch feature falls back to a random app. The result may be null,
// which Open and OnStart check for.
const PromoAppInfo* ChooseApp(bool isLaunchPromo) {
  return isLaunchPromo && PromoManager::HasLaunchFeature() ? PromoManager::GetLaunchFeatureApp()
                                                           : PromoManager::GetRandomPromoApp();
}

}  // namespace

PromoAdAlert& PromoAdAlert::Open(Node& opener, bool isLaunchPromo) {
  const Look look{.title = "More from Dunmere", .backdrop = {.fill = Palette::kNight}};
  auto& alert = Dialog::Create<PromoAdAlert>(opener, look, isLaunchPromo);
  // Lay reads appInfo_ unchecked, so it is skipped without an app. The caller still gets the
  // alert, which OnStart then destroys.
  if (alert.appInfo_) alert.Lay();
  return alert;
}

PromoAdAlert::PromoAdAlert(bool isLaunchPromo)
    : isLaunchPromo_(isLaunchPromo), appInfo_(ChooseApp(isLaunchPromo)) {}

View PromoAdAlert::StandardLayout() const {
  return Row(Picture(appInfo_->screen, ImageFit::Cover).Size(960, 540).Rounded(28),
             Column(Picture(appInfo_->icon).Size(220), Picture(appInfo_->label).Size(400, 100)))
      .Gap(48);
}

void PromoAdAlert::Lay() {
  Log::Info("App Info: {}", appInfo_->name);
  Handle<Node> container;
  Fill(Column(Column().As(container),
              PrimaryButton("Play now", On(&PromoAdAlert::PlayNowSelected)).With<Pulse>())
           .Gap(40));
  // When the app names no dialog, or its dialog cannot be instantiated, the standard layout fills
  // the container instead.
  const bool hasOwnLayout = !appInfo_->dialog.empty() &&
                            GetEngine().GetResources().Instantiate(appInfo_->dialog, *container);
  if (!hasOwnLayout) container->Add(StandardLayout());
  if (hasOwnLayout && isLaunchPromo_) container->Add(Tag("Just launched", Palette::kMoss));

  PanelNode().Add(Panel(Surface::Outlined(Surface::Pill(Palette::kNight)))
                      .Size(94)
                      .Pin(Anchor::kTopRight, 30, 30)
                      .Holding(Text("", Type::kTitle.Sized(48)).As(countdownLabel_))
                      .As(countdownPanel_));
}

void PromoAdAlert::OnStart() {
  if (!appInfo_) {
    GetNode().Destroy();
    // This path does not go through Close, so both steps of the dismissal are called directly.
    AlertWillDismiss();
    AlertDone();
  } else if (isLaunchPromo_) {
    OfferDismissal();
  } else {
    StartRoutine(CountDown());
  }
}

Routine PromoAdAlert::CountDown() {
  // Shows 3, 2 and 1 for a second each, so the close button comes after three seconds.
  for (int left = kCountdownSeconds; left > 0; --left) {
    countdownLabel_->SetText(std::to_string(left));
    co_await Seconds(1);
  }
  OfferDismissal();
}

void PromoAdAlert::OfferDismissal() {
  // The close button takes the countdown's place. For a launch promo this happens before a number
  // is ever set.
  countdownPanel_->SetActive(false);
  AddCloseButton(On(&PromoAdAlert::CloseSelected));
}

void PromoAdAlert::CloseSelected() {
  AlertWillDismiss();
  Close();
}

void PromoAdAlert::PlayNowSelected() {
  appInfo_->OpenStorePage();
  CloseSelected();
}

}  // namespace tarnwick
