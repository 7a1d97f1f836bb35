#include "cardgame/rules/board_host.h"

#include "platform/core/runtime.h"

namespace tarnwick {
namespace {

// A type of its own, so that it never takes the place of a host that is provided later.
class SilentHost final : public BoardHost {};

}  // namespace

BoardHost& BoardHost::Current() {
  BoardHost* provided = Runtime::Current().Find<BoardHost>();
  return provided ? *provided : RuntimeState<SilentHost>();
}

}  // namespace tarnwick
