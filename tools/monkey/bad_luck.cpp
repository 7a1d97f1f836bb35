/*
 * Rolls the dice for everything outside the game that can go wrong. ChooseCircumstances sets the
 * scene before a start, DisturbService then spoils one thing at a time and returns a phrase for
 * the trace, and RestoreServices takes the disturbances back. The services that share the Scripted
 * interface are handled together through ServicesOf, while the rooms have outcomes and delays of
 * their own and are treated apart.
 */
#include "monkey/bad_luck.h"

#include <array>
#include <vector>

#include "platform/core/enums.h"
#include "services/build/system_info.h"

namespace tarnwick {
namespace {

using Operation = MemoryRooms::Operation;
using Outcome = MemoryRooms::Outcome;

// RestoreServices goes through this same list, so an operation added here is both disturbed and
// put right again.
constexpr std::array kRoomOperations{Operation::Connect, Operation::Create,
                                     Operation::Join,    Operation::JoinRandom,
                                     Operation::Leave,   Operation::FetchTime};
constexpr int kLongestLatency = 60;

// The pointers lead into the given doubles, which must outlive the list. The backend has to stay
// first, because DisturbService favours the front.
std::vector<std::pair<const char*, Scripted*>> ServicesOf(OutsideDoubles& outside) {
  return {{"the backend", &outside.backend},   {"the keyring", &outside.credentials},
          {"the cloud", &outside.cloud},       {"the social network", &outside.social},
          {"Apple's sign-in", &outside.apple}, {"the game services", &outside.gameServices},
          {"the advertising", &outside.ads}};
}

void ChooseRemoteValues(RemoteConfig& config, Dice& dice) {
  // One above the running version, so a minimum set to it is more than this build can meet.
  const std::int64_t newerVersion = CurrentBundleVersion::versionCode + 1;
  if (dice.OneIn(8)) config.values["MinimumVersion"] = newerVersion;
  if (dice.OneIn(3)) config.values["PromoLaunchEnabled"] = true;
  if (dice.OneIn(16)) {
    config.values["OnlineInvalidVersions"] = fmt::format(R"({{"minimum":"{}"}})", newerVersion);
  }
}

// The three troubles are equally likely: a third of the rolls cut the connection, and the
// remaining two thirds are split in half.
std::string DisturbRooms(MemoryRooms& rooms, Dice& dice) {
  if (dice.OneIn(3)) {
    rooms.CutConnection();
    return "the connection is cut";
  }
  if (dice.OneIn(2)) {
    rooms.SetRandomDelays(0, kLongestLatency / 3, dice.Bits());
    return "the rooms are slow";
  }
  const Operation operation = dice.Pick(kRoomOperations);
  rooms.Script(operation, dice.Pick({Outcome::Refuse, Outcome::Fail, Outcome::StaySilent}));
  return "the rooms fail";
}

// What a service was asked before, it will be asked again.
std::string DisturbRequest(Scripted& service, Dice& dice) {
  // There must be a request to pick from, which DisturbService checks before it calls.
  const std::string request = dice.Pick(service.Requests());
  // The upper bound is exclusive, as Dice::Pick relies on too, so the default is the roll of 2 and
  // each case has one chance in three.
  switch (dice.Range(0, 3)) {
    case 0:
      service.FailNext(request);
      return "will refuse " + request;
    case 1:
      service.LoseNextAnswer(request);
      return "will lose its answer to " + request;
    default:
      service.HoldNext(request);
      return "will hold back its answer to " + request;
  }
}

}  // namespace

void ChooseCircumstances(Game& game, Dice& dice) {
  SystemInfoManager::RunAs(dice.Pick(Enums::Values<PlatformType>()), dice.OneIn(4));
  OutsideDoubles& outside = game.Outside();
  // When a roll fails, the account stays as it was in the world handed to the game.
  if (!dice.OneIn(4)) outside.social.user = {"17", "Edda", "Edda Holm"};
  outside.social.cancels = dice.OneIn(8);
  if (!dice.OneIn(4)) outside.apple.identity = {"apple-token"};
  if (dice.OneIn(2)) outside.gameServices.user = {"23", "Finn"};
  ChooseRemoteValues(outside.cloud.config, dice);
  for (const auto& [name, service] : ServicesOf(outside)) service->SetOffline(dice.OneIn(8));
  // Replaces the roll that the loop has just made for the advertising, which is thus offline one
  // time in three and not one in eight.
  outside.ads.SetOffline(dice.OneIn(3));
}

std::string DisturbService(OutsideDoubles& outside, Dice& dice) {
  if (dice.OneIn(3)) return DisturbRooms(outside.rooms, dice);
  const auto services = ServicesOf(outside);
  // The backend is chosen half the time outright and again as one of seven, so its share is 1/2 +
  // 1/14 = 4/7.
  const auto [name, service] = dice.OneIn(2) ? services.front() : dice.Pick(services);
  // A service that has not been asked anything has no request to spoil, and goes on to being
  // offline or slow. For the others that happens half the time.
  if (!service->Requests().empty() && dice.OneIn(2)) {
    return fmt::format("{} {}", name, DisturbRequest(*service, dice));
  }
  if (dice.OneIn(2)) {
    service->SetOffline(true);
    return fmt::format("{} is offline", name);
  }
  service->SetLatency(dice.Range(1, kLongestLatency));
  return fmt::format("{} is slow", name);
}

// Undoes what DisturbService sets on the services, and the delays and outcomes of the rooms. The
// accounts and remote values from ChooseCircumstances stay as they are.
void RestoreServices(OutsideDoubles& outside) {
  for (const auto& [name, service] : ServicesOf(outside)) {
    service->SetOffline(false);
    service->SetLatency(0);
    service->Release();
  }
  outside.rooms.SetDelay(0);
  for (const Operation operation : kRoomOperations)
    outside.rooms.Script(operation, Outcome::Normal);
}

}  // namespace tarnwick
