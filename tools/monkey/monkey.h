// Works one run of one game at random, but with enough sense to get everywhere: it prefers the
// controls that it has tried least, fills in forms, and plays its turns at a table.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "monkey/controls.h"
#include "monkey/dice.h"
#include "monkey/fingers.h"
#include "table/view/game_view.h"

namespace tarnwick {

// What a monkey takes along from one run to the next.
struct Habits {
  std::map<std::string, int> timesTried;
  // Controls of these names are chosen before all others.
  std::set<std::string> favourites;
};

class Monkey {
 public:
  using Trace = std::function<void(const std::string&)>;

  Monkey(Headless& game, Dice& dice, Habits& habits, Trace trace)
      : game_(game), dice_(dice), habits_(habits), trace_(std::move(trace)), fingers_(game) {}

  // Before each frame. One that is `earnest` never walks away from a table, which would hide that
  // the table has stalled.
  void Act(float seconds, bool earnest);

 private:
  void Decide(bool earnest);
  void Explore();
  void Choose(const std::vector<Control>& buttons);
  void Fill(const InputField& field);
  void Fidget();
  void Frenzy();
  Vec2 AnyPoint();

  // monkey_table.cpp
  const GameView* UncoveredTable() const;
  void Play(const GameView& view, bool earnest);
  void Make(const Table& table, const Move& move);
  void Carry(const CardFanController& from, const PlayingCard& card, const CardFanController* to);
  void Fumble(const Table& table);

  Headless& game_;
  Dice& dice_;
  Habits& habits_;
  Trace trace_;
  Fingers fingers_;
  // A monkey that blundered often in every run would never see a win.
  int movesPerBlunder_ = dice_.Pick({3, 50});
};

}  // namespace tarnwick
