// online-peer URL NAME create|join: the whole game, headless, plays the friendly match "peers"
// through a real server. It prints the standings after each round, and at last the winner.
#include <cstdio>
#include <thread>

#include "platform/net/server_rooms.h"
#include "support/game/online_player.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

constexpr float kEndless = 1e6;

void Say(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

void Play(const std::string& url, const std::string& name, bool creates) {
  Game::Setup setup = OnlinePlayer(name, {.device = {.seed = creates ? 1U : 2U}});
  setup.beforeStart = [&](Game& game) {
    const auto rooms = std::make_shared<ServerRooms>(url);
    Runtime::Current().Provide<Rooms>(rooms);
    game.GetEngine().Polled.connect(sigc::mem_fun(*rooms, &ServerRooms::Poll));
  };
  Game game(setup);
  EnterLobby(game, GameType::Friendly);

  // Until the deal the game gives up on a slow peer, so its time has to pass about as the real one.
  auto pace = 20'000us;
  game.FrameEnded.connect([&] { std::this_thread::sleep_for(pace); });
  if (creates) {
    CreateFriendlyMatch(game, "peers");
    game.WaitFor("Waiting for Opponent...");
    Say("waiting");
  } else {
    JoinFriendlyMatch(game, "peers");
  }
  game.RunUntil([&] { return HasBoard(game); }, kEndless);
  pace = 200us;

  TablePlayer table(game);
  do {
    game.RunUntil([&] { return table.IsWaiting() || game.Sees("Connection lost"); }, kEndless);
    if (table.GetView().IsShowingRoundEnd()) Say(Standings(table.Board()));
  } while (table.Step());
  Say("winner " + table.Board().Player(table.Board().GetWinner()).name);
  game.RunUntil([] { return !Service<Rooms>().IsConnected(); }, kEndless);
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  tarnwick::Play(arguments.at(0), arguments.at(1), arguments.at(2) == "create");
}
