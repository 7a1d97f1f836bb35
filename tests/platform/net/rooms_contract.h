// What every implementation of Rooms must do. Each instantiates RoomsContract with its world.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/external/rooms.h"

namespace tarnwick {

// A service and its clients.
class RoomsWorld {
 public:
  virtual ~RoomsWorld() = default;
  virtual Rooms& AddClient() = 0;
  // Ends the client without a word to the service.
  virtual void DestroyClient(Rooms& client) = 0;
  // Polls every client until `done` holds; false when it never does.
  virtual bool RunUntil(const std::function<bool()>& done) = 0;
};

class RoomsContract : public testing::TestWithParam<std::unique_ptr<RoomsWorld> (*)()> {
 protected:
  // A client, and a line for each signal that it has raised.
  struct Player {
    Player(Rooms& client, RoomsWorld& itsWorld);
    // Waits for as many signals as are named, and forgets them.
    void Expect(const std::vector<std::string>& expected);

    Rooms& rooms;
    RoomsWorld& world;
    std::vector<std::string> signals;
    std::vector<RoomEvent> events;
  };

  Player& Connected(const std::string& nickname, const std::string& version = "1");
  std::pair<Player&, Player&> Match();

  Runtime runtime_;
  std::unique_ptr<RoomsWorld> world_ = GetParam()();
  std::vector<std::unique_ptr<Player>> players_;
};

}  // namespace tarnwick
