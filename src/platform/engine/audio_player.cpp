/*
 * Plays through the host under a voice number that no other created player holds.
 */
#include "platform/engine/audio_player.h"

#include <set>

#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

struct Voices {
  std::set<int> taken;
};

}  // namespace

// Counts up to the first free number: with 0 and 1 taken, it settles on 2.
void AudioPlayer::OnCreate() {
  while (!RuntimeState<Voices>().taken.insert(voice_).second) ++voice_;
}

void AudioPlayer::OnDestroy() {
  Stop();
  RuntimeState<Voices>().taken.erase(voice_);
}

void AudioPlayer::Play() const { GetEngine().GetHost().PlaySound(voice_, path_); }

void AudioPlayer::Stop() const { GetEngine().GetHost().StopSound(voice_); }

}  // namespace tarnwick
