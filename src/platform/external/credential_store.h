// The platform's safe place for passwords and tokens.
#pragma once

#include <optional>
#include <string>

#include "platform/external/reply.h"

namespace tarnwick {

// Operations take effect in the order in which they are asked for. An answer can take as long as
// the player needs to unlock the store.
class CredentialStore {
 public:
  // None when nothing is stored under the name.
  using Secret = std::optional<std::string>;

  virtual ~CredentialStore() = default;

  virtual void Read(const std::string& name, Reply<Secret> reply) = 0;
  // After an error the secret can still be read for the rest of this run, but no longer.
  virtual void Write(const std::string& name, const std::string& secret, Reply<> reply) = 0;
  virtual void Erase(const std::string& name, Reply<> reply) = 0;
};

}  // namespace tarnwick
