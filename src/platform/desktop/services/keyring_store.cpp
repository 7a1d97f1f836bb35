/*
 * Runs libsecret's blocking calls on other threads and hands the results back on the thread that
 * calls Poll. Ask makes each request wait for the one before it, so the Keyring needs no lock and
 * the replies come in the order of asking. The requests use the Keyring through this object, which
 * is why the destructor waits for them.
 */
#include "platform/desktop/services/keyring_store.h"

#include <chrono>
#include <map>
#include <optional>
#include <utility>

#include <libsecret/secret.h>

namespace tarnwick {
namespace {

constexpr std::chrono::seconds kPatienceAtExit{1};

const SecretSchema kSchema = {
    .name = "example.tarnwick.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING},
                   {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// Takes the error over.
template <class T>
Result<T> Outcome(GError* error, T value) {
  // GLib leaves the error null on success. The message is copied before the error that owns it is
  // freed.
  if (!error) return value;
  ServiceError failure{.code = error->code, .message = error->message};
  g_error_free(error);
  return failure;
}

}  // namespace

// Its operations block, and run one at a time. Only Cancel may be called meanwhile.
class KeyringStore::Keyring {
 public:
  explicit Keyring(std::string profile) : profile_(std::move(profile)) {}

  Result<Secret> Read(const std::string& name) {
    // What was written or erased in this run wins over the keyring, even if the keyring refused
    // it. An erased name has an empty entry, which hides a value that could not be removed.
    if (thisRun_.contains(name)) return thisRun_[name];
    GError* error = nullptr;
    const std::unique_ptr<gchar, void (*)(gchar*)> secret(
        secret_password_lookup_sync(&kSchema, cancel_.get(), &error, "profile", profile_.c_str(),
                                    "name", name.c_str(), nullptr),
        secret_password_free);
    // A name that the keyring does not know is no error: the lookup gives null, and the answer is
    // an empty Secret.
    return Outcome(error, secret ? Secret(secret.get()) : Secret());
  }

  Result<> Write(const std::string& name, const std::string& secret) {
    // Noted before the keyring is asked, so that a later Read finds it even when storing fails.
    thisRun_[name] = secret;
    GError* error = nullptr;
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Tarnwick sign-in",
                               secret.c_str(), cancel_.get(), &error, "profile", profile_.c_str(),
                               "name", name.c_str(), nullptr);
    return Outcome(error, Done());
  }

  Result<> Erase(const std::string& name) {
    thisRun_[name].reset();
    GError* error = nullptr;
    secret_password_clear_sync(&kSchema, cancel_.get(), &error, "profile", profile_.c_str(), "name",
                               name.c_str(), nullptr);
    return Outcome(error, Done());
  }

  void Cancel() { g_cancellable_cancel(cancel_.get()); }

 private:
  std::string profile_;
  std::map<std::string, Secret> thisRun_;
  std::unique_ptr<GCancellable, void (*)(gpointer)> cancel_{g_cancellable_new(), g_object_unref};
};

KeyringStore::KeyringStore(std::string profile)
    : keyring_(std::make_unique<Keyring>(std::move(profile))) {}

KeyringStore::~KeyringStore() {
  if (requests_.empty()) return;
  // The last request ends after all the others, so waiting for it covers them. Replies not yet
  // delivered are dropped.
  requests_.back().finished.wait_for(kPatienceAtExit);
  keyring_->Cancel();
  requests_.back().finished.wait();
}

template <class T, class Work>
void KeyringStore::Ask(Reply<T> reply, Work work) {
  const auto previous = requests_.empty() ? std::shared_future<void>() : requests_.back().finished;
  // Shared by the thread, which fills it, and the reply, which reads it only once the future is
  // ready.
  const auto result = std::make_shared<std::optional<Result<T>>>();
  auto finished = std::async(std::launch::async, [previous, result, work] {
    if (previous.valid()) previous.wait();
    *result = work();
  });
  requests_.push_back({finished.share(), [reply, result] { reply(**result); }});
}

void KeyringStore::Read(const std::string& name, Reply<Secret> reply) {
  Ask(reply, [this, name] { return keyring_->Read(name); });
}

void KeyringStore::Write(const std::string& name, const std::string& secret, Reply<> reply) {
  Ask(reply, [this, name, secret] { return keyring_->Write(name, secret); });
}

void KeyringStore::Erase(const std::string& name, Reply<> reply) {
  Ask(reply, [this, name] { return keyring_->Erase(name); });
}

void KeyringStore::Poll() {
  using namespace std::chrono_literals;
  while (!requests_.empty() &&
         requests_.front().finished.wait_for(0s) == std::future_status::ready) {
    // Taken off the queue first, because a reply may ask for something more and so change the
    // queue.
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    // Throws here if the work threw, before deliver would read a result that was never set.
    request.finished.get();
    request.deliver();
  }
}

}  // namespace tarnwick
