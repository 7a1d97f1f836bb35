/*
 * Builds the set of doubles for one run and connects it to the current runtime and engine. The
 * interfaces provided all share ownership of the one set. From then on each Polled signal moves
 * the scripted services and the rooms forward.
 */
#include "support/doubles/outside_doubles.h"

#include <initializer_list>

#include "platform/core/runtime.h"
#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

// The pointer shares ownership of the whole set but points at one member, so holding any single
// service keeps all of them alive.
template <class Interface>
void ProvideMember(const std::shared_ptr<OutsideDoubles>& owner, Interface& member) {
  Runtime::Current().Provide(std::shared_ptr<Interface>(owner, &member));
}

}  // namespace

OutsideDoubles::OutsideDoubles(const OutsideWorld& outside)
    : world(outside),
      backend(outside.accounts),
      credentials(outside.keyring),
      rooms(outside.roomHub) {}

OutsideDoubles& OutsideDoubles::Install(const OutsideWorld& world) {
  const auto all = std::make_shared<OutsideDoubles>(world);
  ProvideMember<Backend>(all, all->backend);
  ProvideMember<CredentialStore>(all, all->credentials);
  ProvideMember<Rooms>(all, all->rooms);
  ProvideMember<CloudServices>(all, all->cloud);
  ProvideMember<SocialNetwork>(all, all->social);
  ProvideMember<GameServices>(all, all->gameServices);
  ProvideMember<AppleSignIn>(all, all->apple);
  ProvideMember<AdMediation>(all, all->ads);
  ProvideMember<Attribution>(all, all->attribution);
  ProvideMember<Watchdog>(all, all->watchdog);

  // These are the same seven that IsIdle asks; a further scripted double belongs in both places.
  // The rooms have a Poll of their own and are connected separately.
  for (Scripted* service :
       std::initializer_list<Scripted*>{&all->backend, &all->credentials, &all->cloud, &all->social,
                                        &all->gameServices, &all->apple, &all->ads}) {
    GetEngine().Polled.connect([service] { service->Poll(); });
  }
  GetEngine().Polled.connect([client = &all->rooms] { client->Poll(); });
  return Runtime::Current().Provide(all);
}

bool OutsideDoubles::IsIdle() const {
  return backend.IsIdle() && credentials.IsIdle() && cloud.IsIdle() && social.IsIdle() &&
         gameServices.IsIdle() && apple.IsIdle() && ads.IsIdle();
}

}  // namespace tarnwick
