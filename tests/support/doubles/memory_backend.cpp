/*
 * Plays the online service in memory, with accounts filed under their login and a session that
 * holds the id of the player signed in. Each request hands its name, its reply and a handler to
 * Serve or ServePlayer, and the handler does the work on the accounts. The functions that publish
 * statistics and items add differences to the account, raise the matching version and answer with
 * it. Answers are remembered by the key of the call, so a repeated call gets its first answer
 * again and changes nothing.
 */
#include "support/doubles/memory_backend.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/core/shown_name.h"
#include "platform/core/text.h"

namespace tarnwick {
namespace {

using Account = BackendAccounts::Account;

constexpr const char* kWrongPassword = "The e-mail address or the password is wrong";

// The answer carries the new version as text: from "3" it becomes {"Inventory.Version":"4"}. A
// missing or unreadable version counts as 0, so the first publication gives "1".
std::string RaiseVersion(Account& account, const std::string& key) {
  std::string& version = account.readOnlyData[key];
  version = std::to_string(ParseInteger<int>(version).value_or(0) + 1);
  return WriteJson({{key, version}});
}

// The values are differences and may be negative. A name that the account does not have yet starts
// from 0, and nothing stops a total from falling below it.
void Add(Backend::Amounts& amounts, const Json& deltas) {
  for (const Json& delta : deltas) amounts[delta.at("name")] += delta.at("value").get<int>();
}

std::string UpdateStatistics(Account& account, const Json& parameter) {
  Add(account.statistics, parameter.at("statistics"));
  return RaiseVersion(account, "Statistics.Version");
}

std::string ResetStatistics(Account& account, const Json& parameter) {
  // With the old entries erased first, adding the given values sets them outright: a count of 10
  // reset to 2 ends at 2. Statistics that are not named keep their values.
  for (const Json& entry : parameter.at("statistics")) account.statistics.erase(entry.at("name"));
  return UpdateStatistics(account, parameter);
}

std::string UpdateItems(Account& account, const Json& parameter) {
  std::vector<std::string>& items = account.inventory.items;
  for (const std::string item : parameter.at("items")) {
    // An item already owned is not added again, so two devices may both publish the same unlock.
    if (std::ranges::count(items, item) == 0) items.push_back(item);
  }
  Add(account.inventory.currencies, parameter.at("currencies"));
  return RaiseVersion(account, "Inventory.Version");
}

}  // namespace

Account& BackendAccounts::Add(const std::string& login, std::string password) {
  // An account already filed under this login is replaced, so callers look for one first. The
  // counter keeps rising, so a login registered again after its removal gets a new player id.
  return byLogin_[ToLower(login)] = {"player-" + std::to_string(++created_), std::move(password)};
}

Account* BackendAccounts::Find(const std::string& login) {
  // Logins are compared in lower case, here and in Add, so an address written in other capitals
  // finds the same account.
  const auto entry = byLogin_.find(ToLower(login));
  return entry == byLogin_.end() ? nullptr : &entry->second;
}

Account* BackendAccounts::FindPlayer(const std::string& playerId) {
  for (auto& [login, account] : byLogin_) {
    if (account.playerId == playerId) return &account;
  }
  // This is also the result for a session whose account has been deleted, because the session
  // keeps the old id.
  return nullptr;
}

bool BackendAccounts::HasDisplayName(const std::string& name) const {
  return std::ranges::any_of(byLogin_,
                             [&](const auto& entry) { return entry.second.displayName == name; });
}

void BackendAccounts::Remove(const std::string& playerId) {
  std::erase_if(byLogin_, [&](const auto& entry) { return entry.second.playerId == playerId; });
}

Backend::Login MemoryBackend::Open(const Account& account, bool newlyCreated) {
  session_ = account.playerId;
  return {session_, newlyCreated};
}

Backend::Login MemoryBackend::OpenOrCreate(const std::string& token) {
  const Account* account = accounts_->Find(token);
  // The flag depends on the lookup above and not on the accounts as they are now, so it is right
  // even though Add may run within this same call.
  return Open(account ? *account : accounts_->Add(token), account == nullptr);
}

bool MemoryBackend::Accepts(const std::string& email, const std::string& password) const {
  const Account* account = accounts_->Find(email);
  return account && account->password == password;
}

void MemoryBackend::Register(const std::string& email, const std::string& password,
                             Reply<Login> reply) {
  Serve("Register", reply, [&]() -> Result<Login> {
    if (accounts_->Find(email)) return Refusal("That e-mail address already has an account");
    return Open(accounts_->Add(email, password), true);
  });
}

void MemoryBackend::LoginWithEmail(const std::string& email, const std::string& password,
                                   Reply<Login> reply) {
  Serve("LoginWithEmail", reply, [&]() -> Result<Login> {
    // An unknown address and a wrong password get the same refusal. Once past this check the
    // account exists, so the result of Find can be dereferenced.
    if (!Accepts(email, password)) return Refusal(kWrongPassword);
    return Open(*accounts_->Find(email), false);
  });
}

void MemoryBackend::LoginWithFacebook(const std::string& accessToken, Reply<Login> reply) {
  Serve("LoginWithFacebook", reply, [&] { return OpenOrCreate(accessToken); });
}

void MemoryBackend::LoginWithIdentityToken(const std::string& /*connectionId*/,
                                           const std::string& token, Reply<Login> reply) {
  Serve("LoginWithIdentityToken", reply, [&] { return OpenOrCreate(token); });
}

void MemoryBackend::CheckPassword(const std::string& email, const std::string& password,
                                  Reply<> reply) {
  Serve("CheckPassword", reply, [&]() -> Result<> {
    if (!Accepts(email, password)) return Refusal(kWrongPassword);
    return Done();
  });
}

void MemoryBackend::SendRecoveryEmail(const std::string& email, Reply<> reply) {
  Serve("SendRecoveryEmail", reply, [&] {
    accounts_->recoveryEmails.push_back(email);
    return Done();
  });
}

void MemoryBackend::SignOut() {
  // Without a session no request is made, so signing out twice counts as one Logout.
  if (session_.empty()) return;
  Serve("Logout", Reply<>(), [] { return Done(); });
  session_.clear();
}

void MemoryBackend::GetProfile(const std::string& /*playerId*/, Reply<Profile> reply) {
  ServePlayer("GetProfile", reply, [](Account& account) { return Profile{account.displayName}; });
}

void MemoryBackend::UpdateDisplayName(const std::string& displayName, Reply<> reply) {
  ServePlayer("UpdateDisplayName", reply, [&](Account& account) -> Result<> {
    // As the server refuses a name that would show nothing or hide something.
    if (ProblemWith(displayName) != NameProblem::None) {
      return ServiceError{kInvalidInput, "\"displayName\" must show something.", false};
    }
    // Players may send the name they already have. Without the first comparison their own account
    // would make it look taken.
    if (account.displayName != displayName && accounts_->HasDisplayName(displayName)) {
      return ServiceError{kNameNotAvailable, "That name is taken", true};
    }
    account.displayName = displayName;
    return Done();
  });
}

void MemoryBackend::GetStatistics(Reply<Amounts> reply) {
  ServePlayer("GetStatistics", reply, [](Account& account) { return account.statistics; });
}

void MemoryBackend::GetInventory(Reply<Inventory> reply) {
  ServePlayer("GetInventory", reply, [](Account& account) { return account.inventory; });
}

void MemoryBackend::GetReadOnlyData(const std::vector<std::string>& keys, Reply<UserData> reply) {
  ServePlayer("GetReadOnlyData", reply, [&](Account& account) {
    // The unwanted keys are erased from a copy, so the account keeps all of its data.
    UserData data = account.readOnlyData;
    std::erase_if(data,
                  [&](const auto& entry) { return std::ranges::count(keys, entry.first) == 0; });
    return data;
  });
}

void MemoryBackend::GetUserData(Reply<UserData> reply) {
  ServePlayer("GetUserData", reply, [](Account& account) { return account.userData; });
}

void MemoryBackend::RemoveUserData(const std::vector<std::string>& keys, Reply<> reply) {
  ServePlayer("RemoveUserData", reply, [&](Account& account) {
    for (const std::string& key : keys) account.userData.erase(key);
    return Done();
  });
}

void MemoryBackend::ReplaceNextResult(const std::string& function, std::string json) {
  replacedResults_[function] = std::move(json);
}

void MemoryBackend::CallFunction(const FunctionCall& call, Reply<FunctionResult> reply) {
  // The call is noted before it is served, so calls that fail or lose their answer are listed too.
  calls_.push_back(call);
  // As the server does, the key is looked up as soon as the player is known, before anything
  // could refuse the call.
  const Account* player = accounts_->FindPlayer(session_);
  const bool isAnswered = player && player->earlierAnswers.contains(call.idempotencyKey);
  ServePlayer(
      call.name, reply,
      [&](Account& account) {
        Result<FunctionResult> result = RunFunction(account, call);
        // The function has run by now, so the account has changed even though the caller gets
        // another result. Extracting the entry uses it up, and the next call gets the real answer.
        if (auto replaced = replacedResults_.extract(call.name))
          result = FunctionResult{replaced.mapped()};
        return result;
      },
      isAnswered);
}

Result<Backend::FunctionResult> MemoryBackend::RunFunction(Account& account,
                                                           const FunctionCall& call) {
  // A key seen before returns the stored answer without running the function, so a publication
  // repeated after a lost answer is counted once.
  if (account.earlierAnswers.contains(call.idempotencyKey)) {
    return FunctionResult{account.earlierAnswers[call.idempotencyKey]};
  }
  std::string answer = "{}";
  if (call.name == "updatePlayerStatistics") {
    answer = UpdateStatistics(account, ParseJson(call.parameter));
  } else if (call.name == "resetPlayerStatistics") {
    answer = ResetStatistics(account, ParseJson(call.parameter));
  } else if (call.name == "updatePlayerItems") {
    answer = UpdateItems(account, ParseJson(call.parameter));
  } else if (call.name == "setPaidStatus") {
    account.readOnlyData["PAID_USER"] = "true";
  } else if (call.name == "deleteUser") {
    accounts_->Remove(session_);
    // This has to return at once: the removal has destroyed the account that the reference points
    // to, and storing the answer below would write to it.
    return FunctionResult{answer};
  } else {
    return Refusal("There is no such function");
  }
  // Calls without a key are not remembered, or every later one would be taken for a repeat of the
  // first. Refused calls return earlier, so they can be tried again under the same key.
  if (!call.idempotencyKey.empty()) account.earlierAnswers[call.idempotencyKey] = answer;
  return FunctionResult{answer};
}

}  // namespace tarnwick
