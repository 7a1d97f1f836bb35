// The game on a Linux desktop.
#include <cstdio>
#include <filesystem>
#include <random>

#include <CLI/CLI.hpp>

#include "app/application.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/desktop/system/file_log.h"
#include "platform/desktop/system/folder_lock.h"
#include "platform/desktop/system/paths.h"
#include "platform/desktop/system/sqlite_preferences.h"
#include "platform/desktop/window_host.h"
#include "platform/net/server_backend.h"
#include "platform/net/server_cloud_services.h"
#include "platform/net/server_rooms.h"
#include "services/build/build_settings.h"
#include "services/build/system_info.h"

namespace tarnwick {
namespace {

// The exit status for a command line that does not parse. A failure while playing gives
// EXIT_FAILURE instead.
constexpr int kBadUsage = 2;

struct Options {
  std::filesystem::path dataFolder = DataFolder();
  // A folder named for the progress keeps that player's log too, so that two windows on one
  // machine do not write one log between them.
  std::filesystem::path logFolder = StateFolder();
  // Left empty, it gives way to the address in the build settings.
  std::string server;
  // Either empty, which keeps the window's default, or the width followed by the height.
  std::vector<int> size;
  bool fullScreen = false;
};

// The parser keeps references into options and writes through them while it parses, so options
// must live at least as long as the parsing.
void Describe(CLI::App& parser, Options& options) {
  parser.set_version_flag("--version", fmt::format("Tarnwick {}", CurrentBundleVersion::version));
  parser
      .add_option("--data-dir", options.dataFolder,
                  "The folder that keeps the player's progress, and its log")
      ->each([&options](const std::string& folder) { options.logFolder = folder; })
      ->type_name("DIR");
  // The command line wins over the environment variable, which counts only when the option is
  // absent.
  parser.add_option("--server", options.server, "The server for accounts and online play")
      ->type_name("URL")
      ->envname("TARNWICK_SERVER");
  // 1280x720 is split at the x into 1280 and 720, and each number is checked against the range. A
  // successful parse therefore leaves either no numbers or exactly two.
  parser.add_option("--size", options.size, "The window's size, such as 1280x720")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(320, 8192))
      ->option_text("WxH");
  parser.add_flag("--fullscreen", options.fullScreen, "Start in full screen, which F11 toggles");
}

std::uint64_t RandomSeed() {
  std::random_device entropy;
  // The distribution covers all 64-bit values and draws from the device as often as it needs,
  // since one draw can be narrower than the seed.
  return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

template <class Interface, class Client>
void ProvideClient(const std::string& server) {
  // One object serves both sides: the runtime hands it out as Interface, and the engine polls it.
  // The runtime and the engine must both exist by now.
  const auto client = std::make_shared<Client>(server);
  Runtime::Current().Provide<Interface>(client);
  GetEngine().PollEachFrame(*client);
}

void ProvideOutsideServices(const Options& options) {
  const std::string server =
      options.server.empty() ? BuildSettings::Get().serverUrl : options.server;
  ProvideClient<Backend, ServerBackend>(server);
  ProvideClient<CloudServices, ServerCloudServices>(server);
  ProvideClient<Rooms, ServerRooms>(server);
  // weakly_canonical also accepts a path whose last parts do not exist, where canonical would
  // throw.
  ProvideDesktopServices(std::filesystem::weakly_canonical(options.dataFolder));
}

void Play(const Options& options) {
  // Taken before the log and the preferences are opened. As the first local it is also destroyed
  // last, after the runtime and the log have gone out of scope.
  const FolderLock lock(options.dataFolder);
  const auto log = OpenFileLog(options.logFolder);
  Runtime runtime({RandomSeed(), std::make_shared<SystemClock>(),
                   std::make_shared<SqlitePreferences>(options.dataFolder / "preferences.db", *log),
                   log});
  Log::Info("Tarnwick {} starts", CurrentBundleVersion::version);

  const auto resources = std::make_shared<Resources>(ResourceFolder());
  WindowHost::Options window{.fullScreen = options.fullScreen};
  if (!options.size.empty()) window.size = {options.size[0], options.size[1]};
  WindowHost& host = runtime.Provide(std::make_shared<WindowHost>(*resources, window));
  // Must come before ProvideOutsideServices, which reaches the engine through GetEngine() to have
  // its clients polled.
  Engine& engine = Engine::Install(host, resources);

  ProvideOutsideServices(options);
  StartApplication();
  host.Run(engine);
  // Runs once the host's loop has returned, while the window host, the runtime and the log are
  // still alive.
  engine.Shutdown();
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
  tarnwick::Options options;
  CLI::App parser("Tarnwick, a three-card game of draw and discard.", "tarnwick");
  tarnwick::Describe(parser, options);
  // ParseError is itself a std::exception, so its handler has to stand first. In the other order a
  // mistyped option would end with EXIT_FAILURE and no usage message.
  try {
    parser.parse(argc, argv);
    tarnwick::Play(options);
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    // Requests such as --help and --version also arrive as a ParseError, but exit() gives 0 for
    // them after printing their text.
    return parser.exit(error) == 0 ? EXIT_SUCCESS : tarnwick::kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarnwick: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
