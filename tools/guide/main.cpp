// For scripts that work the real window, and cannot read it. This writes the progress of a player
// with a game under way, and prints at which pixels of a 1280 x 720 window that player clicks.
#include <cstdio>
#include <string>
#include <variant>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "economy/currency/currency_manager.h"
#include "platform/desktop/graphics/bitmap.h"
#include "platform/desktop/system/sqlite_preferences.h"
#include "services/account/play_fab_manager.h"
#include "services/scenes/scene_names.h"
#include "services/storage/storage_manager.h"
#include "support/game/menu_player.h"
#include "support/game/table_player.h"

namespace tarnwick {
namespace {

// Runs within ReturningPlayer, so all it changes ends up in the preferences that main then stores.
void PreparePlayer() {
  UnlockEverything();
  CurrencyManager::SetJokerBalance(500);
  // No offer covers the menu, and no advertisement comes between it and the table.
  CurrencyManager::CancelSpecialOffer();
  StorageManager::SetLocalFlag(PlayFabManager::kPaidUserStatus, true);
  // The variant must be the one whose card FindControls waits for and taps.
  SaveDealtGame(GameVariant::Regular);
}

// Copies whole numbers and strings. A value of another type would be passed over.
void Store(const Preferences& progress, const std::filesystem::path& file) {
  MemoryLog log;
  SqlitePreferences stored(file, log);
  for (const auto& [key, value] : progress.All()) {
    if (const int* number = std::get_if<int>(&value)) stored.SetInt(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) stored.SetString(key, *text);
  }
  stored.Commit();
  // Trouble with the database is looked for in the log, so any line there counts as a failure. It
  // is read after Commit so that what Commit logs is included.
  if (!log.Lines().empty()) throw std::runtime_error(log.Lines().front().text);
}

// Walks from the menu to the table and notes each control while it is on the screen. The order
// matters, since a tap changes what can be found next.
nlohmann::json FindControls(Game& game) {
  nlohmann::json pixels;
  // Nodes are placed in canvas units, so the centre is converted to a pixel before it is written
  // as [x, y].
  const auto note = [&](const char* name, const Node& node) {
    const glm::ivec2 pixel = game.GetEngine().CanvasToPixel(CentreOf(node));
    pixels[name] = {pixel.x, pixel.y};
  };
  game.Run(1);
  const Node& card = game.WaitFor("Regular");
  note("resume", card);
  // Read before the tap, while the card is still shown.
  const Pixel color = ToPixel(game.ColorAt(CentreOf(card)));
  pixels["colour of resume"] = {color.r, color.g, color.b};
  game.Tap("Regular");
  game.WaitForScene(Scenes::kGame);
  game.Run(1);

  TablePlayer player(game);
  player.Wait();
  note("deck", game.WaitFor("Deck"));
  note("hand", player.GetTable().seats.front().hand->GetNode());
  note("knock", game.WaitFor("Knock button"));
  note("joker", game.WaitFor("Joker button"));
  // The confirm button is waited for only after this tap. It is noted but not tapped itself.
  game.Tap("Joker button");
  game.Run(1);
  note("confirm", game.WaitFor("Confirm joker"));
  return pixels;
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
  using namespace tarnwick;
  std::filesystem::path progress;
  CLI::App parser(
      "Writes the progress of a player with a game under way, and prints where they click.",
      "tarnwick-guide");
  parser.add_option("progress", progress, "The preferences.db to write")
      ->type_name("FILE")
      ->required();
  try {
    parser.parse(argc, argv);
    // The pixels hold only for a window of this size.
    const Headless::Device device{.screenSize = {1280, 720}};
    // Moves the device's clock by its distance from the real one, so that times saved with the
    // progress fit the day on which the file is used.
    device.clock->Advance(SystemClock().Now() - device.clock->Now());
    const auto setup = ReturningPlayer({device}, PreparePlayer);
    // Stored before the game starts, because FindControls plays on from the same setup and could
    // change it.
    Store(*setup.device.preferences, progress);
    Game game(setup);
    fmt::print("{}\n", FindControls(game).dump());
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    // Asking for help is a success. A mistake in the arguments gives 2, which sets it apart from
    // the 1 of a failure while running.
    return parser.exit(error) == 0 ? EXIT_SUCCESS : 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarnwick-guide: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
