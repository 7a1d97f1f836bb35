/*
 * Keeps one device going through successive runs of the game. Install has to come first; then each
 * Step lets the monkey act, runs a frame, has the inspector check it and perhaps brings on a
 * mishap. Launch and Quit begin and end a run, and Install, Restart and Kill combine them with
 * different setups. The world, the habits and the dice carry over from run to run, whereas the
 * game, its inspector and its monkey are replaced.
 */
#include "monkey/handset.h"

#include <array>
#include <chrono>

#include <fmt/ranges.h>

#include "monkey/bad_luck.h"
#include "services/account/player_manager.h"
#include "services/config/review_manager.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"
#include "support/game/menu_player.h"

namespace tarnwick {
namespace {

constexpr float kSecondsBetweenMishaps = 25;
// After this standstill nothing may come to the screen's rescue, and nothing may excuse it.
constexpr double kEarnestAtTable = 15;
constexpr double kEarnestElsewhere = 180;

Vec2 AnyScreenSize(Dice& dice) {
  return dice.Pick<Vec2>({{1920, 1080}, {1280, 720}, {1024, 768}, {2560, 1080}, {640, 360}});
}

void PrepareVeteran(Dice& dice) {
  UnlockEverything();
  StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(dice.Range(1, 30)));
  if (dice.OneIn(4)) StorageManager::SetLocalValue(ReviewManager::NewFeaturesVersion, "1");
}

}  // namespace

Handset::~Handset() {
  // The game's last callbacks reach the inspector, and not the other way round.
  monkey_.reset();
  // Left to themselves, the members would go in reverse order, and the inspector would be gone
  // before the game.
  game_.reset();
}

void Handset::Install(Owner owner) {
  trace_(owner == Owner::Veteran ? "a veteran's device" : "a new device");
  if (game_) Quit();
  // Only the keyring starts afresh. The rest of the world carries over to the new owner.
  world_.keyring = OutsideWorld().keyring;
  const Game::Setup first{{.seed = dice_.Bits(), .screenSize = AnyScreenSize(dice_)}, world_};
  Launch(owner == Owner::Veteran ? ReturningPlayer(first, [this] { PrepareVeteran(dice_); })
                                 : first);
}

void Handset::Step(float seconds) {
  game_->MakeCurrent();
  // During a pause neither the monkey nor the inspector has a turn, and only the clock moves on. A
  // pause of 0.5 s with steps of 0.25 s ends in the second step, when the last line here finds
  // nothing left and wakes the engine.
  if (IsPaused()) {
    game_->SkipTime(std::chrono::round<Ticks>(std::chrono::duration<float>(seconds)));
    pauseLeft_ -= seconds;
    return game_->GetEngine().SetPaused(IsPaused());
  }
  const bool earnest =
      inspector_->Standstill() > (IsAtTable() ? kEarnestAtTable : kEarnestElsewhere);
  monkey_->Act(seconds, earnest);
  game_->Frame(seconds);
  inspector_->Inspect();

  // The rest of the step belongs to the game that has just quit, so a new run begins without a
  // mishap.
  if (game_->GetEngine().IsQuitRequested()) return Restart();
  // Makes the chance proportional to the frame: a step of 0.05 s has one in 500, which comes to
  // one mishap in 25 s whatever the frame rate.
  if (dice_.Range(0.0f, kSecondsBetweenMishaps) >= seconds) return;
  // In earnest the only event is that the services work again, so a screen that still stands still
  // cannot blame them.
  earnest ? Restore() : SufferMishap();
}

std::string Handset::Describe() const {
  if (!game_) return "no game";
  game_->MakeCurrent();
  return fmt::format("{}: {}", game_->GetEngine().SceneName(), fmt::join(game_->Texts(), " | "));
}

void Handset::SufferMishap() {
  struct Mishap {
    float weight;
    void (*strike)(Handset&);
  };
  constexpr std::array<Mishap, 8> kMishaps{{
      {40, [](Handset& self) { self.Disturb(); }},
      {30, [](Handset& self) { self.Restore(); }},
      {8, [](Handset& self) { self.Pause(); }},
      {8, [](Handset& self) { self.PassTime(); }},
      {6, [](Handset& self) { self.Resize(); }},
      {2, [](Handset& self) { self.Restart(); }},
      {2, [](Handset& self) { self.Kill(); }},
      {1, [](Handset& self) { self.Install(self.dice_.Pick({Owner::Newcomer, Owner::Veteran})); }},
  }};
  // The weights add up to 97, so a disturbance has 40 chances in 97. Some mishaps replace the
  // game, so references to the old one must not be used after this.
  dice_.PickWeighted(kMishaps, &Mishap::weight).strike(*this);
}

void Handset::Launch(Game::Setup setup) {
  // game_ is not assigned until construction is over, so the hook works with the game that it is
  // given. An earlier game must have quit by now, because the inspector that watched it is
  // replaced here.
  setup.beforeStart = [this](Game& game) {
    inspector_.emplace(game, findings_);
    ChooseCircumstances(game, dice_);
  };
  game_ = std::make_unique<Game>(setup);
  monkey_.emplace(*game_, dice_, habits_, trace_);
}

void Handset::Quit() {
  monkey_.reset();
  game_.reset();
  // The inspector outlives the game so that callbacks which fail during shutdown are noticed too.
  // It still refers to the game that is gone, so only this check, which reads its own field, may
  // be called.
  inspector_->RequireNoFailedCallback();
}

void Handset::Restart() {
  trace_("the game is restarted");
  // The next setup comes from the running game, so it has to be fetched before Quit.
  const Game::Setup setup = game_->NextLaunch();
  Quit();
  Launch(setup);
}

// What the game writes while it shuts down never reaches the next run.
void Handset::Kill() {
  trace_("the game is killed");
  Game::Setup setup = game_->NextLaunch();
  // The dying game goes on writing to the shared preferences, while the next one gets this copy
  // from before the shutdown.
  setup.device.preferences = std::make_shared<Preferences>(*setup.device.preferences);
  Quit();
  Launch(setup);
}

void Handset::Pause() {
  pauseLeft_ = dice_.Pick({0.5f, 3.0f, 15.0f, 70.0f});
  trace_(fmt::format("the game is paused for {} s", pauseLeft_));
  game_->GetEngine().SetPaused(true);
}

void Handset::PassTime() {
  // Clocks are also set back.
  const int hours = dice_.Pick({-30, -1, 1, 5, 24, 24, 72, 24 * 40});
  trace_(fmt::format("{} hours pass", hours));
  game_->SkipTime(std::chrono::hours(hours));
}

void Handset::Resize() {
  trace_("the screen changes size");
  game_->GetEngine().SetScreenSize(AnyScreenSize(dice_));
}

void Handset::Disturb() { trace_(DisturbService(game_->Outside(), dice_)); }

void Handset::Restore() {
  trace_("every service works");
  RestoreServices(game_->Outside());
}

}  // namespace tarnwick
