// Small things that many screens show and nobody taps.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/ui/view.h"
#include "widgets/palette.h"

namespace tarnwick {

// Centred body text that wraps at a dialog's width.
View Paragraph(std::string text, float width = 780);
// A name from "Icons/".
View Icon(std::string_view name, float size, Color color = Palette::kCream);
// A few words on a coloured pill, such as "Free spin ready".
View Tag(std::string text, Color color = Palette::kEmber, float widestText = 310);
// The faceless portrait on a disc.
View Avatar(Color color, float size);
// A picture beside a large number with a word under it. As(label) finds the number.
View Amount(std::string_view picture, std::string number, std::string_view caption);
// Gold for good news, dusk for a loss, which should not look like a prize.
enum class RibbonTone { Gold, Dusk };
// A title on a ribbon.
View Ribbon(std::string title, RibbonTone tone = RibbonTone::Gold);
// The mark of what has to be unlocked first.
View Padlock();
View Spinner(float size = 96);

// With the thousands set apart as the player's locale does it, or else by commas.
std::string GroupedNumber(int number);

// A text that is asked for again on every frame, such as a countdown.
View LiveText(std::function<std::string()> source, const TextStyle& style);

// Shows one of several pages, and hides the other children of its parent.
void ShowAlone(Node& page);

class ProgressBar final : public Component {
 public:
  static View Create(float width, float height, Color color = Palette::kGold);

  float Progress() const { return progress_; }
  // From 0 to 1.
  void SetProgress(float progress);

 private:
  Handle<Node> fill_;
  float progress_ = 0;
};

}  // namespace tarnwick
