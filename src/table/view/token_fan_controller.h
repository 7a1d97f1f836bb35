// A seat's tokens or the pot's. The tokens are the fan's children.
#pragma once

#include <vector>

#include "cardgame/cards/rectangle.h"
#include "platform/engine/node.h"

namespace tarnwick {

inline constexpr float kTokenSize = 40;

class TokenController final : public Component {
 public:
  void BringToFront() { GetNode().BringToFront(); }
  Rectangle ComputeFrame() const;
};

enum class TokenAlignment { Left, Center, Right, Top, Bottom };

struct TokenFanSettings {
  TokenAlignment alignment = TokenAlignment::Center;
  // About the centre, how far the tokens scatter.
  float spacing = 40;
  float duration = 1.5f;
  // Keeps the fan's own picture, if it has one.
  bool debugModeEnabled = false;
};

class TokenFanController : public Component {
 public:
  explicit TokenFanController(const TokenFanSettings& fan = {}) : settings(fan) {}

  const std::vector<Handle<TokenController>>& Tokens() const { return tokens_; }
  int Count() const { return static_cast<int>(tokens_.size()); }
  TokenController* LastToken() const { return tokens_.empty() ? nullptr : tokens_.back().Get(); }

  // The token stays where it is on screen until the fan is rearranged.
  void Add(TokenController& token);
  void AddNewTokens(int count);
  void Remove(const TokenController& token) { std::erase(tokens_, &token); }
  // Null when there is none.
  TokenController* RemoveLastToken();
  void RemoveAllTokens() { tokens_.clear(); }
  void Clear();

  Rectangle ComputeFrame() const;
  virtual Vec2 PositionForTokenAtIndex(int index) const;
  void RearrangeTokens(bool animated);

  TokenFanSettings settings;

 private:
  void OnStart() override;

  std::vector<Handle<TokenController>> tokens_;
};

}  // namespace tarnwick
