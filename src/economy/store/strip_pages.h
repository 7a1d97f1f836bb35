// The store's pages that are a row of cards: coins, chips and jokers.
#pragma once

#include <sigc++/sigc++.h>

#include "economy/store/purchase_status_alert.h"
#include "services/storage/unlock_type.h"
#include "widgets/card_list.h"

namespace tarnwick {

class StripPage : public GrantingPage {
 public:
  using GrantingPage::GrantingPage;

 protected:
  CardList& ShowCards(CardList::Cards cards);
  // For as long as an offer is running.
  void AppendOffer(CardList& list);

 private:
  void OnUpdate(float seconds) override;

  Handle<Node> offerCard_;
};

class CurrencyStoreDialog final : public StripPage {
 public:
  using StripPage::StripPage;

 private:
  void OnStart() override;

  View Pack(int index, CardSize size);
};

class ChipsStoreDialog final : public StripPage {
 public:
  using StripPage::StripPage;

  sigc::signal<void(int chips)> ChipsAwarded;
  sigc::signal<void()> DisplayNoVideos;

 private:
  void OnStart() override;

  View Pack(int index, CardSize size);
  void VideoSelected();
  void VideoEnded(bool watched);
};

class PowerupStoreDialog final : public StripPage {
 public:
  using StripPage::StripPage;

  // The player leaves without a pack.
  void BackButtonTapped() const;

  sigc::signal<void()> DisplayCoinStore;
  sigc::signal<void(int jokers)> PurchaseSucceeded;

 private:
  void OnStart() override;

  View Pack(UnlockType pack, int index, CardSize size);
  void PowerupSelected(UnlockType pack, int index);
};

}  // namespace tarnwick
