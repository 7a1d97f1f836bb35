// The services running by themselves: the real managers and engine, with doubles all round.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "services/account/wallet.h"
#include "services/build/system_info.h"
#include "support/doubles/outside_doubles.h"
#include "support/headless/headless.h"

namespace tarnwick {

// As much of an economy as the services can tell apart from the real one. It knows coins only.
class PlainWallet final : public Wallet {
 public:
  static constexpr int kUnlockCost = 30;

  static std::int64_t Coins();

  bool IsCurrencyUnlocked() const override;
  void SetCurrencyUnlocked(bool unlocked) override;
  bool IsJokerUnlocked() const override { return jokerUnlocked; }
  void AddCurrency(std::int64_t amount, bool publishNow) override;
  void ResetCurrency() override;
  int CostForPurchase(UnlockType /*type*/) const override { return kUnlockCost; }
  bool IsPurchaseUnlocked(UnlockType type) const override;
  bool UnlockPurchase(UnlockType type, bool publishNow) override;
  std::optional<GrantedProduct> FindProduct(std::string_view id) const override;
  void UnlocksSynchronized(const std::vector<std::string>& onlineItems) override;
  void CurrencySynchronized(const Backend::Amounts& currencies) override;

  bool jokerUnlocked = false;
};

class ServicesGame final : public Headless {
 public:
  // Runs the first scene and then a plain one, as the loading screen would.
  ServicesGame(const Device& device, const OutsideWorld& world, PlatformType platform);

  // Runs until nothing more is on its way.
  void Settle();

  OutsideDoubles& outside;
  PlainWallet& wallet;
};

class ServicesTest : public testing::Test {
 protected:
  static constexpr const char* kPassword = "s3cret-word";

  // Starts the game, or starts it again on the same device. Launch leaves its answers on their way.
  void Launch();
  void Start();
  // Another device, which reaches the same backend.
  void MoveToNewDevice();

  void Register(const std::string& email, const std::string& name = "Mary Smith");
  void LogIn(const std::string& email);
  BackendAccounts::Account& AddAccount(const std::string& email) {
    return world.accounts->Add(email, kPassword);
  }
  BackendAccounts::Account& Account(const std::string& login);

  void Settle() { game->Settle(); }
  OutsideDoubles& Outside() { return game->outside; }
  MemoryBackend& Server() { return game->outside.backend; }
  PlainWallet& Purse() { return game->wallet; }
  bool Logged(std::string_view fragment) const { return game->GetLog().Contains(fragment); }
  // Whether the text is in the log or in any preference.
  bool Leaked(std::string_view secret) const;
  Preferences& Stored() const { return *device.preferences; }

  Headless::Device device;
  OutsideWorld world;
  PlatformType platform = PlatformType::Windows;
  std::unique_ptr<ServicesGame> game;
};

}  // namespace tarnwick
