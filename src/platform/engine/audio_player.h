// Plays one sound resource.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace tarnwick {

class AudioPlayer final : public Component {
 public:
  explicit AudioPlayer(std::string path) : path_(std::move(path)) {}

  // From the beginning, also when it is still playing.
  void Play() const;
  void Stop() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::string path_;
  int voice_ = 0;
};

}  // namespace tarnwick
