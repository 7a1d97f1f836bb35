// One device in a monkey's hands, through all the runs of the game on it.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "monkey/inspector.h"
#include "monkey/monkey.h"
#include "support/game/game.h"

namespace tarnwick {

class Handset {
 public:
  enum class Owner { Newcomer, Veteran };

  Handset(OutsideWorld world, Dice& dice, Findings& findings, Monkey::Trace trace)
      : world_(std::move(world)), dice_(dice), findings_(findings), trace_(std::move(trace)) {}
  Handset(const Handset&) = delete;
  Handset& operator=(const Handset&) = delete;
  ~Handset();

  // Starts the game on an empty device, or on one where everything has been unlocked.
  void Install(Owner owner);
  // One frame, with whatever the monkey and bad luck do before it.
  void Step(float seconds);

  Game& GetGame() const { return *game_; }
  bool IsAtTable() const { return inspector_->IsAtTable(); }
  bool IsPaused() const { return pauseLeft_ > 0; }
  void Favour(std::set<std::string> controls) { habits_.favourites = std::move(controls); }
  // For the report of a failure.
  std::string Describe() const;

 private:
  void Launch(Game::Setup setup);
  void Quit();
  void Restart();
  void Kill();
  void Pause();
  void PassTime();
  void Resize();
  void Disturb();
  void Restore();
  void SufferMishap();

  OutsideWorld world_;
  Dice& dice_;
  Findings& findings_;
  Monkey::Trace trace_;
  Habits habits_;
  std::unique_ptr<Game> game_;
  std::optional<Inspector> inspector_;
  std::optional<Monkey> monkey_;
  float pauseLeft_ = 0;
};

}  // namespace tarnwick
