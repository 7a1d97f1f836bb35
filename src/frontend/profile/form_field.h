// A field of the account forms, with a line under it for what is wrong with it, and the rules for
// what may be typed there.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/view.h"
#include "services/config/censor_manager.h"

namespace tarnwick {

bool IsValidEmail(std::string_view email);
bool IsValidPassword(std::string_view password);

class FormField {
 public:
  enum class Kind { Name, Email, Password };

  // `changed` follows every edit by the player.
  View Build(Kind kind, std::string placeholder, const Action& changed);

  InputField& Input() const { return *input_; }
  // Only a password keeps the spaces around it. A name loses the blank characters around it too,
  // as the server would drop them.
  std::string Value() const;
  void Reset(const std::string& text = {}) const;
  void HideError() const { error_->SetText(""); }

  // Each shows its complaint, and takes the focus, when it answers false.
  bool Require(bool condition, std::string complaint) const;
  bool CheckName(const CensorManager& censor) const;
  bool CheckEmail() const;
  bool CheckPassword() const;

 private:
  Kind kind_ = Kind::Name;
  Handle<InputField> input_;
  Handle<Label> error_;
};

}  // namespace tarnwick
