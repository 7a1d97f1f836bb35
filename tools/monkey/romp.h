// A monkey's whole outing: its device, and a partner's that turns up when it looks for a match.
#pragma once

#include <cstdint>
#include <optional>

#include "monkey/handset.h"

namespace tarnwick {

class Romp {
 public:
  // The same seed gives the same romp. One that `talks` prints what happens.
  explicit Romp(std::uint64_t seed, bool talks = false);

  // Counts the time in which the first device ran frames. Throws, saying when and on which screens,
  // as soon as something is wrong.
  void Run(double minutes);

  Game& GetGame() const { return player_.GetGame(); }
  const Findings& GetFindings() const { return findings_; }

 private:
  void Step();
  void ChangeMood();
  void InvitePartner();
  void StepPartner();
  Monkey::Trace TraceOf(std::string who) const;

  bool talks_;
  Dice dice_;
  OutsideWorld world_;
  Findings findings_;
  double time_ = 0;
  float frameTime_ = 1.0f / 30;
  bool wasRoomOpen_ = false;
  Handset player_;
  std::optional<Handset> partner_;
  float partnerIdleTime_ = 0;
};

}  // namespace tarnwick
