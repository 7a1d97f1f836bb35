// What stands around the store's page: title, balances, a line of information, tabs, Back and
// Close.
#pragma once

#include <span>
#include <string>

#include <sigc++/sigc++.h>

#include "economy/store/store_page_type.h"
#include "platform/engine/ui/view.h"
#include "services/storage/settings_access_layer.h"

namespace tarnwick {

class StoreChrome final : public Component {
 public:
  static View Create();

  void ShowPage(StorePageType page, std::span<const StorePageType> tabs);
  // The themes page, whose tabs are its categories.
  void ShowCategory(ThemeCategory category);
  void ShowBack(bool shown) { buttonBack_->SetActive(shown); }
  bool ShowsBack() const { return buttonBack_->IsActive(); }
  // Whether each balance leads to its page.
  void EnableBalances(bool coins, bool chips);

  // By a tab or by a balance.
  sigc::signal<void(StorePageType)> TabTapped;
  sigc::signal<void(ThemeCategory)> CategoryTapped;
  sigc::signal<void()> BackTapped;
  sigc::signal<void()> CloseTapped;

 private:
  void OnStart() override { OnUpdate(0); }
  void OnUpdate(float seconds) override;

  void AddTab(const std::string& name, bool isCurrent, Action action);

  Handle<Label> title_;
  Handle<Label> info_;
  Handle<Node> tabs_;
  Handle<Node> buttonBack_;
  Handle<Node> coinButton_;
  Handle<Node> chipsButton_;
  Handle<Label> coins_;
  Handle<Label> chips_;
  StorePageType page_ = StorePageType::None;
};

}  // namespace tarnwick
