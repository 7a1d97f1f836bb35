// Plays the sound resources. Without a sound device it stays silent.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <SDL_mixer.h>

#include "platform/desktop/sdl.h"
#include "platform/engine/resources.h"

namespace tarnwick {

class Mixer {
 public:
  explicit Mixer(Resources& resources) : resources_(resources) {}
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  void Play(int voice, const std::string& path);
  void Stop(int voice);

 private:
  // Not before the first sound, so that a slow sound server does not hold up the start.
  bool OpenDevice();
  Mix_Chunk* Load(const std::string& path);

  Resources& resources_;
  std::optional<bool> hasDevice_;
  int voices_ = 0;
  std::map<std::string, std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>> sounds_;
};

}  // namespace tarnwick
