#include "platform/desktop/services/desktop_services.h"

#include <memory>

#include "platform/core/runtime.h"
#include "platform/desktop/ads/house_ads.h"
#include "platform/desktop/services/keyring_store.h"
#include "platform/engine/engine.h"
#include "platform/external/apple_sign_in.h"
#include "platform/external/attribution.h"
#include "platform/external/game_services.h"
#include "platform/external/social_network.h"
#include "platform/external/watchdog.h"

namespace tarnwick {
namespace {

// Answers with an error marked as refused, by way of the engine's queue and not from within the
// caller's own call. The lambda holds copies, because both the reply and the error here are gone
// once the caller returns.
template <class T>
void Refuse(const std::string& service, const Reply<T>& reply) {
  const ServiceError error{.message = service + " is not available on this device.",
                           .refused = true};
  GetEngine().Post([reply, error] { reply(error); });
}

class NoSocialNetwork final : public SocialNetwork {
 public:
  bool IsPresent() const override { return false; }
  // The slot is posted although IsInitialized stays false, so whoever waits for it can go on. It
  // is no sign of success.
  void Initialize(sigc::slot<void()> done) override { GetEngine().Post(done); }
  bool IsInitialized() const override { return false; }
  void ActivateApp() override {}
  void LogIn(const std::vector<std::string>&, Reply<Login> reply) override { Refuse(kName, reply); }
  void LogOut() override {}
  std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }
  void Get(const std::string&, Reply<std::string> reply) override { Refuse(kName, reply); }
  void Post(const std::string&, const std::vector<FormField>&, Reply<std::string> reply) override {
    Refuse(kName, reply);
  }
  void DownloadPicture(const std::string&, Reply<EncodedPicture> reply) override {
    Refuse(kName, reply);
  }

 private:
  static constexpr const char* kName = "Facebook";
};

// LocalUser stays empty, in keeping with an Authenticate that is always refused.
class NoGameServices final : public GameServices {
 public:
  bool IsPresent() const override { return false; }
  void Authenticate(Reply<> reply) override { Refuse(kName, reply); }
  std::optional<User> LocalUser() const override { return std::nullopt; }
  void LoadAchievements(Reply<std::vector<Achievement>> reply) override { Refuse(kName, reply); }
  void ReportProgress(const std::string&, double, Reply<> reply) override { Refuse(kName, reply); }
  void LoadLeaderboard(const std::string&, Reply<Leaderboard> reply) override {
    Refuse(kName, reply);
  }
  void ReportScore(const std::string&, std::int64_t, Reply<> reply) override {
    Refuse(kName, reply);
  }
  // There is no reply to refuse through, so the call passes without a trace.
  void ShowLeaderboards() override {}

 private:
  static constexpr const char* kName = "Game Center";
};

class NoAppleSignIn final : public AppleSignIn {
 public:
  void SignIn(Reply<Identity> reply) override { Refuse("Apple sign-in", reply); }
};

class NoAttribution final : public Attribution {
 public:
  void Initialize(const std::string&, const std::string&) override {}
  void Start() override {}
  void Send(const Event&) override {}
};

class NoWatchdog final : public Watchdog {
 public:
  void Create() override {}
  void Start() override {}
  void Stop() override {}
};

}  // namespace

void ProvideDesktopServices(const std::string& profile) {
  Runtime& runtime = Runtime::Current();
  // The runtime and the frame poll work with the same object. The store delivers its replies only
  // from Poll, so without the next line no Read, Write or Erase would ever be answered.
  const auto keyring = std::make_shared<KeyringStore>(profile);
  GetEngine().PollEachFrame(*keyring);
  runtime.Provide<CredentialStore>(keyring);
  runtime.Provide<SocialNetwork>(std::make_shared<NoSocialNetwork>());
  runtime.Provide<GameServices>(std::make_shared<NoGameServices>());
  runtime.Provide<AppleSignIn>(std::make_shared<NoAppleSignIn>());
  runtime.Provide<AdMediation>(std::make_shared<HouseAds>());
  runtime.Provide<Attribution>(std::make_shared<NoAttribution>());
  runtime.Provide<Watchdog>(std::make_shared<NoWatchdog>());
}

}  // namespace tarnwick
