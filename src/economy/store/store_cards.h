// The cards of the coin, chip and joker pages. Each is created blank and then loaded.
#pragma once

#include <string>
#include <string_view>

#include "services/storage/unlock_type.h"
#include "widgets/main_menu_card.h"

namespace tarnwick {

// A picture, an amount, and what it takes to get it.
class StoreCard : public MainMenuCard {
 public:
  explicit StoreCard(CardSize size) : size_(size) {}

 protected:
  // `ribbon` is a word of praise, or empty.
  void Show(const Presentation& shown, View price, const std::string& ribbon = {});
  void ShowPack(std::string_view iapId, int quantity, std::string picture);

 private:
  CardSize size_;
  Handle<Node> face_;
};

class CoinMenuCard final : public StoreCard {
 public:
  using StoreCard::StoreCard;
  static View Create(CardSize size);

  void LoadIAP(std::string_view iapId, int index);
  int Index() const { return index_; }
  int Coins() const { return coins_; }

 private:
  int index_ = 0;
  int coins_ = 0;
};

class ChipMenuCard final : public StoreCard {
 public:
  using StoreCard::StoreCard;
  static View Create(CardSize size);

  void LoadIAP(std::string_view iapId, int index);
  int Chips() const { return chips_; }

 private:
  int chips_ = 0;
};

class PowerupMenuCard final : public StoreCard {
 public:
  using StoreCard::StoreCard;
  static View Create(CardSize size);
  static int JokersIn(UnlockType pack);

  void LoadPurchase(UnlockType pack);
};

class VideoMenuCard final : public StoreCard {
 public:
  using StoreCard::StoreCard;
  static View Create();

  void UpdateRewardType(MenuCardType reward);
};

}  // namespace tarnwick
