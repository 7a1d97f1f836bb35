/*
 * Builds a secondary button with a row of four marks, then sets in OnCreate which of the two marks
 * bound to handles can be seen.
 */
#include "frontend/profile/player_profile_button.h"

#include "services/build/system_info.h"
#include "widgets/buttons.h"
#include "widgets/elements.h"

namespace tarnwick {

View PlayerProfileButton::Create(std::string text, Action action) {
  constexpr float kMark = 40;
  View view = SecondaryButton(std::move(text), std::move(action)).With<PlayerProfileButton>();
  auto& button = view.First<PlayerProfileButton>();
  view.First<Stack>().GetNode().Add(Row(Icon("People", kMark), Icon("Mail", kMark),
                                        Icon("Trophy", kMark).As(button.gameCenterIcon_),
                                        Icon("Key", kMark).As(button.appleIcon_))
                                        .Gap(8));
  return view;
}

void PlayerProfileButton::OnCreate() {
  // The trophy is hidden on every platform and the key stays on iOS alone.
  gameCenterIcon_->SetActive(false);
  appleIcon_->SetActive(SystemInfoManager::Platform() == PlatformType::iOS);
}

}  // namespace tarnwick
