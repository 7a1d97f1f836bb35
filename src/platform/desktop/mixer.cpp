/*
 * Opens the audio device at the first Play, keeps each loaded sound in a map by its path and plays
 * it on the channel with the voice's number. Without a device Play returns before it touches
 * channels or sounds.
 */
#include "platform/desktop/mixer.h"

#include <alsa/asoundlib.h>

#include "platform/core/log.h"

namespace tarnwick {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;

// Without a sound card ALSA fills the terminal with complaints, and SDL reports the outcome anyway.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

Mixer::~Mixer() {
  // The chunks must go while the mixer is still open, as Mix_FreeChunk works with its channels.
  sounds_.clear();
  if (hasDevice_ == true) Mix_CloseAudio();
}

void Mixer::Play(int voice, const std::string& path) {
  if (!OpenDevice()) return;
  // Channels count from 0, so voice 3 needs four of them.
  if (voice >= voices_) voices_ = Mix_AllocateChannels(voice + 1);
  if (Mix_Chunk* sound = Load(path)) Mix_PlayChannel(voice, sound, 0);
}

void Mixer::Stop(int voice) {
  if (voice < voices_) Mix_HaltChannel(voice);
}

bool Mixer::OpenDevice() {
  if (!hasDevice_) {
    snd_lib_error_set_handler(IgnoreAlsaError);
    hasDevice_ = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (!*hasDevice_) Log::Info("Playing without sound: {}", Mix_GetError());
  }
  return *hasDevice_;
}

Mix_Chunk* Mixer::Load(const std::string& path) {
  const auto [entry, isNew] = sounds_.try_emplace(path);
  // A sound that fails to load stays in the map as null: it is not loaded again, but reported at
  // each Play.
  if (isNew) entry->second.reset(Mix_LoadWAV((resources_.Folder() / (path + ".wav")).c_str()));
  if (!entry->second) resources_.ReportMissing(path);
  return entry->second.get();
}

}  // namespace tarnwick
