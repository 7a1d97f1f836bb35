/*
 * Keeps an ordered list of the tokens in a fan, which are also its child nodes, and works out a
 * place for each. Adding or removing changes the list, but tokens move only in RearrangeTokens.
 */
#include "table/view/token_fan_controller.h"

#include <algorithm>
#include <utility>

#include "platform/core/random.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/view.h"
#include "table/view/frames.h"

namespace tarnwick {

Rectangle TokenController::ComputeFrame() const { return ScaledFrameOf(GetNode()); }

void TokenFanController::OnStart() {
  auto* picture = GetNode().Get<Graphic>();
  if (picture && !settings.debugModeEnabled) picture->SetEnabled(false);
}

void TokenFanController::Add(TokenController& token) {
  if (std::ranges::find(tokens_, &token, &Handle<TokenController>::Get) != tokens_.end()) return;
  // A tween still running would go on moving the token towards a place meant for its former
  // parent.
  Tween::Stop(token.GetNode());
  token.GetNode().SetParentInPlace(GetNode());
  token.GetNode().SetScale(1);
  tokens_.emplace_back(token);
}

void TokenFanController::AddNewTokens(int count) {
  for (int i = 0; i < count; ++i) {
    Node& token = GetNode().Add(Picture("Table/Token").Named("Token").Size(kTokenSize));
    Add(token.AddComponent<TokenController>());
  }
}

TokenController* TokenFanController::RemoveLastToken() {
  TokenController* token = LastToken();
  // Only the list forgets the token. Its node stays a child of the fan until the caller moves or
  // destroys it, whereas Clear destroys the nodes.
  if (token) tokens_.pop_back();
  return token;
}

void TokenFanController::Clear() {
  for (const auto& token : std::exchange(tokens_, {})) token->GetNode().Destroy();
}

Rectangle TokenFanController::ComputeFrame() const { return FrameOf(GetNode()); }

Vec2 TokenFanController::PositionForTokenAtIndex(int index) const {
  const TokenAlignment edge = settings.alignment;
  float spacing = settings.spacing;
  if (edge == TokenAlignment::Center) {
    return GetNode().Position() +
           Vec2{RandomRange(-spacing, spacing), RandomRange(-spacing, spacing)};
  }

  const bool isRow = edge == TokenAlignment::Left || edge == TokenAlignment::Right;
  const int axis = isRow ? 0 : 1;
  const float extent = GetNode().Size()[axis];
  const float room = extent - (tokens_.empty() ? 0 : SizeOf(tokens_.front()->ComputeFrame())[axis]);
  spacing = FittedSpacing(spacing, Count(), isRow, extent, room);

  const bool ascends = edge == TokenAlignment::Left || edge == TokenAlignment::Bottom;
  Vec2 position{0};
  // Measured from the middle of the fan. In a row 200 wide with tokens of 40, room is 160: from
  // the left, index 0 lies at -80 and index 1 one spacing further right. From the right the signs
  // are reversed.
  position[axis] = (spacing * static_cast<float>(index) - room / 2) * (ascends ? 1.0f : -1.0f);
  return position;
}

void TokenFanController::RearrangeTokens(bool animated) {
  for (int i = 0; i < Count(); ++i) {
    Node& token = tokens_[i]->GetNode();
    // Done in list order, so the last token ends up in front, the one that RemoveLastToken takes.
    token.BringToFront();
    if (animated) {
      Tween::MoveTo(token, PositionForTokenAtIndex(i), settings.duration);
    } else {
      Tween::Stop(token);
      token.SetPosition(PositionForTokenAtIndex(i));
    }
  }
}

}  // namespace tarnwick
