// The base of a manager that outlives the scene that made it and is found by its type.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/node.h"

namespace tarnwick {

template <class T>
class LongLived : public Component {
 protected:
  // Makes this the instance that SharedInstance<T>() finds, and keeps its node across scene loads.
  void PublishInstance() {
    SharedInstance<T>() = static_cast<T&>(*this);
    GetNode().KeepAcrossScenes();
  }

 private:
  // Only T itself derives from LongLived<T>, which makes the cast above sound.
  LongLived() = default;
  friend T;
};

}  // namespace tarnwick
