/*
 * Runs the keyring store against a private message bus and keyring daemon, and checks that the
 * desktop's missing services answer with errors. Daemon ties each process to an object's lifetime,
 * and the Keyring fixture starts the bus before the keyring that needs it. Replies arrive through
 * callbacks, so the helpers poll the store until one comes or Await gives up.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/services/desktop_services.h"
#include "platform/desktop/services/keyring_store.h"
#include "platform/external/apple_sign_in.h"
#include "platform/external/game_services.h"
#include "platform/external/social_network.h"
#include "support/files/temporary_folder.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

void Await(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
    std::this_thread::sleep_for(5ms);
  }
}

// A program that runs for as long as this lives, with `home` for all its files.
class Daemon {
 public:
  Daemon(const std::filesystem::path& home, const std::string& command) {
    // With sh -c, the first argument after the script becomes $0, so the home path needs no
    // quoting of its own. The exec puts the program in the shell's place, so pid_ is the program's
    // and signals reach it directly.
    const std::string script =
        "cd \"$0\"; export HOME=$0 XDG_DATA_HOME=$0 XDG_RUNTIME_DIR=$0; exec " + command +
        " >log 2>&1";
    pid_ = fork();
    if (pid_ != 0) return;
    // Should the test process die without running destructors, the kernel kills the child; the
    // setting outlasts the exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/bin/sh", "sh", "-c", script.c_str(), home.c_str(), nullptr);
    // Reached only if the shell cannot be started; otherwise the child would go on as a second
    // copy of the tests.
    _exit(EXIT_FAILURE);
  }
  Daemon(const Daemon&) = delete;
  Daemon& operator=(const Daemon&) = delete;
  ~Daemon() {
    // SIGKILL ends even a stopped process, and waiting for it then leaves no zombie.
    Signal(SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

  void Signal(int signal) const {
    // A failed fork leaves -1 here, and kill with -1 would signal every process it is allowed to.
    if (pid_ > 0) kill(pid_, signal);
  }

 private:
  pid_t pid_;
};

class Keyring : public testing::Test {
 protected:
  // Set for each test, so one that starts no keyring finds nobody at this address instead of the
  // user's own session.
  void SetUp() override { setenv("DBUS_SESSION_BUS_ADDRESS", Address().c_str(), 1); }

  std::string Address() const { return "unix:path=" + (home.Path() / "bus").string(); }

  void StartKeyring() {
    std::ofstream(home.Path() / "bus.conf")
        << "<busconfig><listen>" << Address() << "</listen><policy context='default'>"
        << "<allow own='*'/><allow send_destination='*'/><allow receive_sender='*'/>"
        << "</policy></busconfig>";
    std::ofstream(home.Path() / "password") << "unlock";
    bus.emplace(home.Path(), "dbus-daemon --nofork --config-file=bus.conf");
    // The keyring connects to this socket, so it must exist first.
    Await([&] { return std::filesystem::exists(home.Path() / "bus"); });
    keyring.emplace(home.Path(),
                    "gnome-keyring-daemon --foreground --unlock --components=secrets <password");
    KeyringStore probe("probe");
    // A running daemon may not be answering yet, so writes are repeated until one succeeds, under
    // a profile the tests do not use.
    Await([&] { return Write(probe, "ready"); });
  }

  template <class T>
  static Result<T> AnswerOf(KeyringStore& store, const std::function<void(Reply<T>)>& ask) {
    std::optional<Result<T>> answer;
    ask([&](const Result<T>& result) { answer = result; });
    Await([&] {
      store.Poll();
      return answer.has_value();
    });
    return *answer;
  }

  static bool Write(KeyringStore& store, const std::string& secret) {
    return static_cast<bool>(
        AnswerOf<Done>(store, [&](Reply<> reply) { store.Write("password", secret, reply); }));
  }

  static std::string Read(KeyringStore& store) {
    using Secret = CredentialStore::Secret;
    const auto answer =
        AnswerOf<Secret>(store, [&](Reply<Secret> reply) { store.Read("password", reply); });
    // Tells three outcomes apart: an error is "failed", an answer without a secret is "none", and
    // anything else is the secret.
    return answer ? answer->value_or("none") : "failed";
  }

  static std::string ReadInNewRun(const std::string& profile) {
    KeyringStore store(profile);
    return Read(store);
  }

  // Members are destroyed in reverse, so the keyring ends before its bus and both before their
  // folder is removed.
  TemporaryFolder home;
  std::optional<Daemon> bus;
  std::optional<Daemon> keyring;
};

TEST_F(Keyring, WhenThereIsNoneASecretLastsForTheRunOnly) {
  KeyringStore store("mine");
  EXPECT_FALSE(Write(store, "s3cret"));
  // The write failed, yet the same store still knows the secret; a new store has only the missing
  // keyring to ask.
  EXPECT_EQ(Read(store), "s3cret");
  EXPECT_EQ(ReadInNewRun("mine"), "failed");
}

TEST_F(Keyring, KeepsASecretForItsProfileWithoutEverBlocking) {
  StartKeyring();
  KeyringStore store("mine");
  // This write is not waited for, so the next one must still land after it.
  store.Write("password", "older", {});
  EXPECT_TRUE(Write(store, "s3crét"));
  EXPECT_EQ(ReadInNewRun("mine"), "s3crét");
  EXPECT_EQ(ReadInNewRun("another"), "none");

  // A stopped daemon keeps its connection open but answers nothing. The store in the block has to
  // be destroyed with its read still pending.
  keyring->Signal(SIGSTOP);
  {
    KeyringStore quitting("mine");
    quitting.Read("password", [](const auto&) { ADD_FAILURE() << "A frozen keyring answered"; });
    quitting.Poll();
  }
  // Asked for while the daemon is frozen; the read after SIGCONT must already see its effect.
  store.Erase("password", {});
  keyring->Signal(SIGCONT);
  EXPECT_EQ(Read(store), "none");
  EXPECT_EQ(ReadInNewRun("mine"), "none");
}

TEST(DesktopServices, SayInTheNextFrameThatTheyAreNotAvailable) {
  Headless game;
  ProvideDesktopServices("profile");
  std::vector<std::string> errors;
  const auto note = [&](const auto& result) { errors.push_back(result.Error().message); };
  Service<SocialNetwork>().LogIn({"email"}, note);
  Service<GameServices>().Authenticate(note);
  Service<AppleSignIn>().SignIn(note);
  // Nothing may be reported within the calls themselves; all three errors arrive with the next
  // frame.
  EXPECT_TRUE(errors.empty());
  game.Frame();
  EXPECT_EQ(errors.size(), 3U);
  EXPECT_THAT(errors, testing::Each(testing::HasSubstr("not available on this device")));
}

}  // namespace
}  // namespace tarnwick
