/*
 * Draws attention by scaling nodes and by setting up bursts of particles. Pulse and PopIn start a
 * routine whenever they are enabled, and the routine starts tweens and times them by waiting. The
 * functions return finished views that the caller only has to place.
 */
#include "widgets/effects.h"

#include "platform/engine/tween.h"
#include "uikit/party.h"
#include "widgets/palette.h"

namespace tarnwick {

// Disabling may come in the middle of a swell, so the scale is put back to 1 at once.
void Pulse::OnDisable() { Tween::ScaleTo(GetNode(), Vec2(1), 0); }

Routine Pulse::Beat() {
  constexpr float kSwell = 1.06f;
  constexpr float kHalfBeat = 0.22f;
  constexpr float kRest = 3;
  constexpr int kBeats = 2;
  for (int beat = 0; beat < kBeats; ++beat) {
    // The first beat comes after 0.75 seconds and the second 3 seconds after the first has ended.
    // At 0.44 seconds a beat, the whole takes about 4.6 seconds.
    co_await Seconds(beat == 0 ? kRest / 4 : kRest);
    for (const float scale : {kSwell, 1.0f}) {
      Tween::ScaleTo(GetNode(), Vec2(scale), kHalfBeat, Ease::InOut);
      // Starting a tween does not hold up the routine, so it waits out each half itself; otherwise
      // the shrink would start on top of the swell.
      co_await Seconds(kHalfBeat);
    }
  }
}

Routine PopIn::Grow() {
  // Hidden before the delay, or the node would stand at full size until its turn came and then
  // vanish to grow.
  Tween::ScaleTo(GetNode(), Vec2(0), 0);
  co_await Seconds(delay_);
  Tween::ScaleTo(GetNode(), Vec2(1), 0.35f, Ease::Overshoot);
}

View RewardBurst(std::initializer_list<std::string_view> pictures, int count) {
  Party::Settings settings{
      .creator = {.maxParticles = count},
      .mover = {.speed = 1000,
                .randomSpeed = true,
                .throttle = 22,
                .gravity = {0, -70},
                .gravityMultiplier = 1.03f},
      .spawner = {.fxArea = {40, 40}, .burst = true},
      .shaper = {.scaleMin = 0.5f, .scaleMax = 1, .rotate = {0, 0, 200}, .randomRotate = true},
      .fader = {.fadeDelay = 0.6f, .fadeOut = 0.5f, .randomFadeDelay = true}};
  for (const auto picture : pictures) settings.creator.spriteImage.push_back(LoadSprite(picture));
  return View("RewardBurst").With<Party>(std::move(settings));
}

View Confetti() {
  std::vector<View> colours;
  // The colour belongs to a party's settings, so each colour gets a party of its own: four with up
  // to 16 pieces, 64 in all.
  for (const Color colour : {Palette::kGold, Palette::kEmber, Palette::kMoss, Palette::kCream}) {
    colours.push_back(Group().With<Party>(Party::Settings{
        .creator = {.maxParticles = 16, .spriteImage = {LoadSprite("Particles/Confetti")}},
        .mover = {.speed = 130, .gravity = {60, -330}, .randomGravity = true},
        .spawner = {.border = 80, .clampTop = true, .burst = true},
        .shaper = {.scaleMin = 0.45f,
                   .scaleMax = 0.7f,
                   .rotate = {0, 0, 260},
                   .randomRotate = true,
                   .randomRotation = true},
        .mixer = {.colour = colour},
        .fader = {.fadeDelay = 2, .fadeOut = 0.6f, .randomFadeDelay = true}}));
  }
  return Group(std::move(colours)).Named("Confetti").Fill();
}

View Halo(float size) {
  return Picture("Ui/Rays").Size(size).Tint(Palette::kGold.WithAlpha(0.45f));
}

}  // namespace tarnwick
