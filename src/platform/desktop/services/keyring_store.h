// Keeps secrets in the desktop's keyring.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/external/credential_store.h"

namespace tarnwick {

// A locked keyring blocks until the player has answered its prompt, so it is asked on a thread of
// its own. Without a keyring a secret is remembered for this run and never written down.
class KeyringStore final : public CredentialStore, public sigc::trackable {
 public:
  // Games with different profiles, such as their data folders, do not see each other's secrets.
  explicit KeyringStore(std::string profile);
  // Gives what is under way a moment to finish.
  ~KeyringStore() override;

  void Read(const std::string& name, Reply<Secret> reply) override;
  void Write(const std::string& name, const std::string& secret, Reply<> reply) override;
  void Erase(const std::string& name, Reply<> reply) override;

  // Delivers the answers that have arrived.
  void Poll();
  bool IsWaiting() const { return !requests_.empty(); }

 private:
  class Keyring;

  // Slots are not thread-safe, so the reply stays here while the work is away.
  struct Request {
    std::shared_future<void> finished;
    std::function<void()> deliver;
  };

  template <class T, class Work>
  void Ask(Reply<T> reply, Work work);

  std::unique_ptr<Keyring> keyring_;
  std::deque<Request> requests_;
};

}  // namespace tarnwick
