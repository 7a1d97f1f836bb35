#include "platform/engine/audio_player.h"

#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

struct Voices {
  int used = 0;
};

}  // namespace

AudioPlayer::AudioPlayer(std::string path)
    : path_(std::move(path)), voice_(RuntimeState<Voices>().used++) {}

void AudioPlayer::Play() const { GetEngine().GetHost().PlaySound(voice_, path_); }

void AudioPlayer::Stop() const { GetEngine().GetHost().StopSound(voice_); }

}  // namespace tarnwick
