/*
 * Steps the player's device frame by frame, with a partner's beside it at times, until the time is
 * up or something throws. A step may first change the frame length and the player's favourites,
 * then runs the player, and then looks for a newly opened room, which may bring in a partner. Both
 * devices share one world, one set of findings and one dice, so the order of the draws is part of
 * what a seed repeats.
 */
#include "monkey/romp.h"

#include <stdexcept>
#include <utility>

#include "online/lobby/network_lobby_scene.h"
#include "platform/core/enums.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/storage_manager.h"
#include "widgets/game_names.h"

namespace tarnwick {
namespace {

// An average and no fixed period: a frame changes the pace if a draw from 0 to 20 falls below its
// own length. At 30 frames a second that is 1 in 600, and 600 such frames last 20 s. Moods work
// the same way.
constexpr float kSecondsAtOnePace = 20;
constexpr float kSecondsInOneMood = 300;
// How long a partner stays around outside a match.
constexpr float kPartnerPatience = 30;

}  // namespace

// The player's handset is given the world, the dice and the findings, so these must stay declared
// before it in the class.
Romp::Romp(std::uint64_t seed, bool talks)
    : talks_(talks), dice_(seed), player_(world_, dice_, findings_, TraceOf("player")) {
  player_.Install(dice_.Pick({Handset::Owner::Newcomer, Handset::Owner::Veteran}));
}

void Romp::Run(double minutes) {
  try {
    // The end is counted from the time already played, so a second call plays on for as long
    // again.
    for (const double end = time_ + minutes * 60; time_ < end;) Step();
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("{}\nAfter {:.2f} s, the player sees {}\nThe partner sees {}", error.what(),
                    time_, player_.Describe(), partner_ ? partner_->Describe() : "no game"));
  }
}

void Romp::Step() {
  // Slow devices put more into each frame, which finds other faults than smooth ones do.
  if (dice_.Range(0.0f, kSecondsAtOnePace) < frameTime_) {
    frameTime_ = 1.0f / dice_.Pick({30.0f, 10.0f, 5.0f, 4.0f, 3.0f});
  }
  if (dice_.Range(0.0f, kSecondsInOneMood) < frameTime_) ChangeMood();
  // Frames in which the player is paused still run but do not use up the time.
  if (!player_.IsPaused()) time_ += frameTime_;
  player_.Step(frameTime_);

  const bool isRoomOpen = world_.roomHub->RoomCount() > 0;
  // True only in the step in which the first room appears, so a room that stays open leads to one
  // throw of the dice and not to one per frame.
  const bool hasOpened = isRoomOpen && !wasRoomOpen_;
  wasRoomOpen_ = isRoomOpen;
  if (hasOpened && !partner_ && !dice_.OneIn(4)) InvitePartner();
  if (partner_) StepPartner();
}

// Left to itself, a monkey would seldom get as far as a match.
void Romp::ChangeMood() {
  if (dice_.OneIn(2)) return player_.Favour({});
  const GameVariant variant = dice_.Pick(Enums::Values<GameVariant>());
  player_.Favour(
      {"Online", dice_.Pick({"Meadow", "Play a friend"}), "Create", PresentationOf(variant).name});
}

// It is put straight into the lobby, to be there before the search ends.
void Romp::InvitePartner() {
  // The access layers are static and read from the current game, so the player's is made current,
  // and its choice read, before the partner exists.
  GetGame().MakeCurrent();
  const GameType type = GameAccessLayer::GetCurrentGame();
  const GameVariant variant = GameAccessLayer::GetCurrentGameVariant();
  const bool isFriendly = type == GameType::Friendly;

  partner_.emplace(world_, dice_, findings_, TraceOf("partner"));
  partnerIdleTime_ = 0;
  partner_->Install(Handset::Owner::Veteran);
  partner_->Favour({isFriendly ? "Join a friend" : PresentationOf(variant).name, "Join"});
  GameAccessLayer::UpdateCurrentGame(type);
  SettingsAccessLayer::UpdateOnlineBetLevel(isFriendly ? -1 : 0);
  StorageManager::SetLocalFlag(NetworkLobbyScene::kDisplayedTutorialFlag, true);
  StorageManager::SetLocalFlag(NetworkLobbyScene::kDisplayedInfoFlag, true);
  GetEngine().LoadScene(Scenes::kOnlineLobby);
}

void Romp::StepPartner() {
  partner_->Step(frameTime_);
  const bool isInMatch = partner_->IsAtTable() && wasRoomOpen_;
  // Any frame in a match sets the count back to 0, so the partner goes after 30 s on end outside
  // one. A room that opens later can bring a new partner.
  partnerIdleTime_ = isInMatch ? 0 : partnerIdleTime_ + frameTime_;
  if (partnerIdleTime_ > kPartnerPatience) partner_.reset();
}

Monkey::Trace Romp::TraceOf(std::string who) const {
  // The trace keeps a pointer to this romp and reads the time when it prints, so it must not
  // outlive the romp.
  return [this, who = std::move(who)](const std::string& what) {
    if (talks_) fmt::print("{:9.2f} {}: {}\n", time_, who, what);
  };
}

}  // namespace tarnwick
