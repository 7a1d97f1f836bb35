// Stars out blocked words in a name: in any case, with digits for letters or between them, and
// backwards. Allowed words that contain a blocked one stay readable.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace tarnwick {

class CensorManager final : public Component {
 public:
  // Words beyond the two lists, each as a JSON array of texts.
  static constexpr std::string_view AdditionalCensoredWords{};
  static constexpr std::string_view AdditionalOkWords{};

  bool VerifyText(std::string_view text) const { return CensorText(text) == text; }
  std::string CensorText(std::string_view text) const;

 private:
  void OnCreate() override;

  std::vector<std::u32string> censoredWords_;
  std::vector<std::u32string> okWords_;
};

}  // namespace tarnwick
