// Shows the player what they have just received. It grants nothing.
#pragma once

#include <string>
#include <string_view>

#include "economy/store/in_app_purchase.h"
#include "services/storage/unlock_type.h"
#include "widgets/dialog.h"

namespace tarnwick {

class StoreConfirmationAlert final : public Dialog {
 public:
  // To be filled at once by one of the operations below.
  static StoreConfirmationAlert& Open(Node& opener);

  void LoadCoinReward(int coins);
  void LoadChipReward(int chips);
  void LoadJokerReward(int jokers);
  void LoadXP(int experience);
  void LoadTheme(std::string_view themeId);
  void LoadUnlock(UnlockType type);
  void LoadSpecialOffer(const InAppPurchase& product);
  void LoadIAP(const InAppPurchase& product);
  // On the panel's lower edge, so that it slides with the panel and covers nothing behind it.
  void AddNote(std::string text);

  void OkSelected() { Close(); }

 private:
  void OnStart() override { StartRoutine(OfferContinue()); }

  Routine OfferContinue();
  void Show(const std::string& title, View picture, View words, std::string_view particle);

  Handle<Node> body_;
  Handle<Node> reward_;
  Handle<Node> continueButton_;
};

}  // namespace tarnwick
