// The services and the economy without screens, and a visit that reads and changes all they keep.
#pragma once

#include <functional>

#include "support/doubles/outside_doubles.h"
#include "support/headless/headless.h"

namespace tarnwick::fuzz {

inline constexpr const char* kEmail = "ann@tarn.example";
inline constexpr const char* kPassword = "s3cret-word";

// A device with nothing stored. All share their resources, which are slow to load.
Headless::Device NewDevice();

class Session final : public Headless {
 public:
  // `connect` may put other services in the place of the doubles.
  explicit Session(const Device& device, const std::function<void()>& connect = {});

  // Long enough for a login and all that follows from it.
  void Settle();
  void Play();
};

}  // namespace tarnwick::fuzz
