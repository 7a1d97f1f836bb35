// The platform's supervisor of a main thread that has stopped responding.
#pragma once

namespace tarnwick {

class Watchdog {
 public:
  virtual ~Watchdog() = default;

  virtual void Create() = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

}  // namespace tarnwick
