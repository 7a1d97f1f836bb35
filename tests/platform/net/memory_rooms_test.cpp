/*
 * Runs the shared rooms contract against clients in memory, which meet through one hub and move on
 * only when RunUntil polls them.
 */
#include "support/doubles/memory_rooms.h"

#include "platform/net/rooms_contract.h"

namespace tarnwick {
namespace {

class MemoryWorld final : public RoomsWorld {
 public:
  Rooms& AddClient() override {
    auto& client = *clients_.emplace_back(std::make_unique<MemoryRooms>(hub_));
    client.SetRandomDelays(0, 5, clients_.size());
    return client;
  }

  void DestroyClient(Rooms& client) override {
    std::erase_if(clients_, [&](const auto& owned) { return owned.get() == &client; });
  }

  bool RunUntil(const std::function<bool()>& done) override {
    // The condition is checked before each round, so nothing is polled once it holds, and 100
    // rounds without success end the wait with false.
    for (int frame = 0; frame < 100 && !done(); ++frame) {
      for (const auto& client : clients_) client->Poll();
    }
    return done();
  }

 private:
  std::shared_ptr<MemoryRoomHub> hub_ = std::make_shared<MemoryRoomHub>();
  std::vector<std::unique_ptr<MemoryRooms>> clients_;
};

std::unique_ptr<RoomsWorld> NewWorld() { return std::make_unique<MemoryWorld>(); }

INSTANTIATE_TEST_SUITE_P(InMemory, RoomsContract, testing::Values(NewWorld));

}  // namespace
}  // namespace tarnwick
