// The store's page of themes, its cards, and the question before one is bought.
#pragma once

#include <string>

#include <sigc++/sigc++.h>

#include "economy/store/store_page_type.h"
#include "economy/themes/theme_configuration.h"
#include "widgets/card_list.h"

namespace tarnwick {

class ThemeMenuCard final : public MainMenuCard {
 public:
  static View Create(const ThemeConfiguration& theme);

  void UpdateCurrentTheme();
  // Dereferences theme_, which starts out null, so it may be called only once a theme has been
  // set.
  const std::string& ThemeId() const { return theme_->Id(); }
  bool IsPurchased() const;

 private:
  void LoadTheme(const ThemeConfiguration& theme);

  // Does not own the record, which has to outlive the card, as the records of
  // ThemeManager::Themes() do.
  const ThemeConfiguration* theme_ = nullptr;
  Handle<Node> cost_;
  Handle<Node> purchased_;
  Handle<Node> selected_;
};

class ThemePurchaseAlert final : public Component {
 public:
  static View Create();

  void PurchaseTheme(const std::string& themeId);
  void ClearStatus() { GetNode().SetActive(false); }
  // Does no more than hide the alert: neither PurchaseDone nor DisplayStore is raised, and
  // selectedTheme_ keeps its value.
  void CancelPurchase() { ClearStatus(); }
  void ConfirmPurchase();

  sigc::signal<void(const std::string& themeId)> PurchaseDone;
  sigc::signal<void(StorePageType)> DisplayStore;

 private:
  bool OnKey(Key key) override;

  const ThemeConfiguration* selectedTheme_ = nullptr;
};

// Shows the themes of the stored category.
class ThemeStoreDialog final : public Component {
 public:
  explicit ThemeStoreDialog(ThemePurchaseAlert& alert) : themePurchaseAlert_(alert) {}

  void OnLayoutUpdated();

 private:
  void OnStart() override;

  void CardTapped(MainMenuCard& sender);
  void UpdateMarks();

  // Refers to an alert built elsewhere. The constructor takes it by reference, so the alert must
  // exist before the dialog does.
  Handle<ThemePurchaseAlert> themePurchaseAlert_;
};

}  // namespace tarnwick
