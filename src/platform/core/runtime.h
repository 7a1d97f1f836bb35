// Everything that one running game owns: its time, chance, log and preferences, the outside
// services it was given, and the state behind the managers' static operations.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"

namespace tarnwick {

// A new runtime is the current one until it is destroyed or another is made current. It belongs to
// the main thread.
class Runtime {
 public:
  // The defaults are a device that exists in memory only.
  struct Device {
    std::uint64_t seed = 1;
    std::shared_ptr<Clock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>();
    std::shared_ptr<LogSink> log = std::make_shared<MemoryLog>();
  };

  Runtime();
  explicit Runtime(Device device);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current();
  void MakeCurrent();

  Clock& GetClock() const { return *device_.clock; }
  Preferences& GetPreferences() const { return *device_.preferences; }
  LogSink& GetLog() const { return *device_.log; }
  Random& GetRandom() { return random_; }

  // Makes `service` this runtime's one T. Objects are released in the reverse order of arrival.
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    T& provided = *service;
    Store(typeid(T), std::move(service));
    return provided;
  }

  template <class T>
  T* Find() const {
    return static_cast<T*>(Lookup(typeid(T)));
  }

 private:
  void Store(std::type_index type, std::shared_ptr<void> object);
  void* Lookup(std::type_index type) const;

  Device device_;
  Random random_;
  std::unordered_map<std::type_index, void*> byType_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> owned_;
};

// The current runtime's T, which must have been provided.
template <class T>
T& Service() {
  if (T* service = Runtime::Current().Find<T>()) return *service;
  throw std::logic_error(std::string("No service was provided for ") + typeid(T).name());
}

// The current runtime's T, created on first use. It stands where a static field would.
template <class T>
T& RuntimeState() {
  Runtime& runtime = Runtime::Current();
  T* state = runtime.Find<T>();
  return state ? *state : runtime.Provide(std::make_shared<T>());
}

}  // namespace tarnwick
