/*
 * Runs the services without a real outside world and gives the tests a small coin economy that
 * lives in the local storage. The fixture owns the device, the world and the game, and a restart
 * replaces only the game, so whatever was stored is found again. Requests are answered while
 * frames run, which is why most helpers settle before they return.
 */
#include "services/services_game.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/enums.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/service_managers.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

void SetCoins(std::int64_t coins) { StorageManager::SetLocalValue("coinBalance", coins); }

}  // namespace

std::int64_t PlainWallet::Coins() {
  // A balance that is absent or no integer counts as 0.
  return StorageManager::LocalValue("coinBalance").Int64().value_or(0);
}

bool PlainWallet::IsCurrencyUnlocked() const {
  return StorageManager::LocalValue("currencyUnlocked").Bool().value_or(false);
}

void PlainWallet::SetCurrencyUnlocked(bool unlocked) {
  StorageManager::SetLocalValue("currencyUnlocked", unlocked);
}

void PlainWallet::AddCurrency(std::int64_t amount, bool publishNow) {
  // The amount may be negative, as it is for a purchase. The backend is told the change, not the
  // new balance.
  SetCoins(Coins() + amount);
  PlayFabManager::PublishCurrencyUpdate(CurrencyCode::kCoins, static_cast<int>(amount), publishNow);
}

void PlainWallet::ResetCurrency() { SetCoins(0); }

bool PlainWallet::IsPurchaseUnlocked(UnlockType type) const {
  return StorageManager::UnlocksObject().Contains(Enums::Name(type));
}

bool PlainWallet::UnlockPurchase(UnlockType type, bool publishNow) {
  // With 29 coins nothing changes; with 30 the item is unlocked and 0 remain.
  if (Coins() < kUnlockCost) return false;
  StorageManager::EditUnlocks()->Set(Enums::Name(type), true);
  AddCurrency(-kUnlockCost, false);
  PlayFabManager::PublishItemUnlock(type, publishNow);
  return true;
}

std::optional<GrantedProduct> PlainWallet::FindProduct(std::string_view id) const {
  if (id != "iap.coins.large") return std::nullopt;
  return GrantedProduct{std::string(id), "Chest", "19.99"};
}

void PlainWallet::UnlocksSynchronized(const std::vector<std::string>& onlineItems) {
  // A merge in both directions that removes nothing: with Banking here and Expert online, Banking
  // is published and both are unlocked afterwards.
  for (const auto& [name, owned] : StorageManager::UnlocksObject()) {
    if (std::ranges::count(onlineItems, name) == 0) PlayFabManager::PublishThemeUnlock(name, false);
  }
  for (const std::string& item : onlineItems) StorageManager::EditUnlocks()->Set(item, true);
  StorageManager::UnlocksUpdated();
}

void PlainWallet::CurrencySynchronized(const Backend::Amounts& currencies) {
  const bool isKnown = currencies.contains("CO");
  const std::int64_t server = isKnown ? currencies.at("CO") : 0;
  if (!StorageManager::LocalFlag(kSynchronizedFlag)) {
    StorageManager::SetLocalFlag(kSynchronizedFlag, true);
    PlayFabManager::ClearCurrencyCache();
    // Coins earned before the first synchronisation are kept: 12 here and 4 on the server publish
    // 8 and leave the 12 alone. With 4 here and 9 there the surplus is negative, and the server's
    // 9 is taken below.
    const auto surplus = static_cast<int>(Coins() - server);
    if (surplus > 0) return PlayFabManager::PublishCurrencyUpdate("CO", surplus, false);
  }
  if (isKnown) SetCoins(server);
}

ServicesGame::ServicesGame(const Device& device, const OutsideWorld& world, PlatformType platform)
    : Headless(device),
      outside(OutsideDoubles::Install(world)),
      wallet(static_cast<PlainWallet&>(
          Runtime::Current().Provide<Wallet>(std::make_shared<PlainWallet>()))) {
  SystemInfoManager::RunAs(platform);
  GetEngine().AddScene("First", AddServiceManagers);
  GetEngine().AddScene("Plain", [](Node& /*scene*/) {});
  GetEngine().LoadScene("First");
  // The managers need this frame in their scene before the player is initialised.
  Frame();
  PlayerManager::Initialize();
  if (PlayerManager::GetAccountType() == PlayerManager::AccountType::None) {
    PlayerManager::CreateGuestProfile();
  }
  GetEngine().LoadScene("Plain");
}

void ServicesGame::Settle() {
  // A request can be a frame or two in the making.
  constexpr int kQuietFrames = 3;
  int quiet = 0;
  RunUntil([&] {
    // One busy look starts the count again, so four idle ones in a row are needed.
    quiet = outside.IsIdle() ? quiet + 1 : 0;
    return quiet > kQuietFrames;
  });
}

void ServicesTest::Launch() {
  // Assigning alone would build the new game while the old one still runs.
  game.reset();
  game = std::make_unique<ServicesGame>(device, world, platform);
}

void ServicesTest::Start() {
  Launch();
  Settle();
}

void ServicesTest::MoveToNewDevice() {
  game.reset();
  device = {};
  // Only the accounts move along; the keyring and the rest of the world start afresh.
  world = {.accounts = world.accounts};
  Start();
}

void ServicesTest::Register(const std::string& email, const std::string& name) {
  PlayerManager::RegisterEmailAccount(name, email, kPassword);
  Settle();
}

void ServicesTest::LogIn(const std::string& email) {
  PlayFabManager::LoginEmailAccount(email, kPassword, true);
  Settle();
}

BackendAccounts::Account& ServicesTest::Account(const std::string& login) {
  // An unknown login fails the test by its name instead of handing out a null pointer.
  if (auto* account = world.accounts->Find(login)) return *account;
  throw std::runtime_error("There is no account for " + login);
}

bool ServicesTest::Leaked(std::string_view secret) const {
  return Logged(secret) || std::ranges::any_of(Stored().All(), [&](const auto& entry) {
           // Preferences that hold no string are passed over.
           const auto* text = std::get_if<std::string>(&entry.second);
           return text && text->find(secret) != std::string::npos;
         });
}

}  // namespace tarnwick
