/*
 * Builds small display views from the engine's pictures, panels and texts, and keeps the changing
 * ones current. Live text and the spinner do so through private components that run on updates,
 * whereas a progress bar changes only when SetProgress is called. Number grouping takes its
 * separator from the locale each time it is asked.
 */
#include "widgets/elements.h"

#include <algorithm>
#include <clocale>
#include <cmath>

#include <langinfo.h>

#include "platform/core/text.h"
#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

class TextSource final : public Component {
 public:
  // The source is called for as long as the node updates, so whatever it captures by reference has
  // to outlive the node.
  explicit TextSource(std::function<std::string()> source) : source_(std::move(source)) {}

 private:
  // LiveText makes its label empty, so the first text is fetched at the start instead of at the
  // first update.
  void OnStart() override { OnUpdate(0); }
  void OnUpdate(float) override { GetNode().Get<Label>()->SetText(source_()); }

  std::function<std::string()> source_;
};

// Turns a spoke at a time, so that most frames stay as they were.
class SpokeTurner final : public Component {
  void OnUpdate(float) override {
    constexpr double kSpokes = 12;
    // Frame times are floats: a frame just at the spoke's moment may fall short of it.
    constexpr double kPastTheSpoke = 0.001;
    // The angle comes from the clock and not from a running sum, so missed frames cause no drift.
    // At 2.3 seconds there are 27.6 spokes: 27 modulo 12 is 3, which gives -90 degrees, and the
    // next wake is due in 0.4 / 12 + 0.001 seconds.
    const double turns = GetEngine().Time() * kSpokes;
    const double spoke = std::fmod(std::floor(turns), kSpokes);
    GetNode().SetRotation(static_cast<float>(-spoke * 360 / kSpokes));
    GetEngine().WakeIn((std::floor(turns) + 1 - turns) / kSpokes + kPastTheSpoke);
  }
};

std::string ThousandsSeparator() {
  // The empty name selects the locale of the environment. If that cannot be loaded, or defines no
  // separator as in the "C" locale, a comma stands in.
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!locale) return ",";
  // Copied into a string before the locale is freed, since the returned pointer may not outlive
  // it.
  const std::string separator = nl_langinfo_l(THOUSEP, locale);
  freelocale(locale);
  return separator.empty() ? "," : separator;
}

}  // namespace

View Paragraph(std::string text, float width) {
  return Text(std::move(text), Type::kBody.Wrapped()).Width(width);
}

View Icon(std::string_view name, float size, Color color) {
  return Picture("Icons/" + std::string(name)).Size(size).Tint(color);
}

View Tag(std::string text, Color color, float widestText) {
  // Dark ink on gold, cream on any other colour.
  const Color ink = color == Palette::kGold ? Palette::kInk : Palette::kCream;
  return Row(Text(std::move(text), Type::kStrong.Sized(30).Colored(ink)).MaxWidth(widestText))
      .Padding(Insets::Symmetric(30, 0))
      .Height(64)
      .Backed(Surface::Pill(color));
}

View Avatar(Color color, float size) {
  return Panel(Surface::Pill(color)).Size(size).Holding(Picture("Ui/Avatar").Fill());
}

View Amount(std::string_view picture, std::string number, std::string_view caption) {
  return Row(Picture(picture).Size(100),
             Column(Text(std::move(number), Type::kTitle.Sized(72)).MaxWidth(280),
                    Text(ToUpper(caption), Type::kCaption))
                 .Gap(-4)
                 .Aligned(Align::Start))
      .Gap(18);
}

View Ribbon(std::string title, RibbonTone tone) {
  constexpr float kTailReach = 80;
  constexpr float kTailDrop = -16;
  const bool gold = tone == RibbonTone::Gold;
  const std::string tail = gold ? "Ui/RibbonTail" : "Ui/RibbonTailDusk";
  View left = Picture(tail).Pin(Anchor::kLeft, -kTailReach, kTailDrop);
  View right = Picture(tail).Pin(Anchor::kRight, -20, kTailDrop);
  // Both ends use the same picture, and the negative scale mirrors it for the right one.
  right.GetNode().SetScale({-1, 1});
  const BoxStyle cloth = gold ? Surface::Golden(20) : Surface::Dusk(20);
  const Color ink = gold ? Palette::kInk : Palette::kCream;
  // The order is the drawing order: tails, then cloth, then words. The empty group keeps a short
  // title's ribbon from getting narrow: the column is 520 to 660 wide, and the ribbon 620 to 760
  // with its padding.
  return Row(Group(std::move(left), std::move(right)).Fill(), Panel(cloth).Fill(),
             Column(Text(std::move(title), Type::kTitle.Sized(72).Colored(ink)).MaxWidth(660),
                    Group().Width(520))
                 .Gap(0))
      .Named(gold ? "Ribbon" : "Dusk ribbon")
      .Padding(Insets::Symmetric(50, 0))
      .Height(124);
}

View Padlock() {
  return Panel(Surface::Pill(Palette::kNight.WithAlpha(0.6f)))
      .Named("Padlock")
      .Size(68)
      .Holding(Icon("Lock", 42));
}

View Spinner(float size) {
  return Picture("Ui/Spinner").Size(size).Tint(Palette::kCream).With<SpokeTurner>();
}

std::string GroupedNumber(int number) {
  constexpr std::size_t kGroup = 3;
  const std::string separator = ThousandsSeparator();
  std::string text = std::to_string(number);
  const std::size_t sign = number < 0 ? 1 : 0;
  // Works from the right, so an insertion never shifts the places still to come. "-1234567"
  // becomes "-1234,567" and then "-1,234,567". Counting the sign keeps "-123" from turning into
  // "-,123".
  for (std::size_t end = text.size(); end > sign + kGroup;) text.insert(end -= kGroup, separator);
  return text;
}

View LiveText(std::function<std::string()> source, const TextStyle& style) {
  return Text("", style).With<TextSource>(std::move(source));
}

void ShowAlone(Node& page) {
  // The page needs a parent, and is itself made active by the same pass.
  for (Node* sibling : page.Parent()->Children()) sibling->SetActive(sibling == &page);
}

View ProgressBar::Create(float width, float height, Color color) {
  View view = Panel(Surface::Pill(kBlack.WithAlpha(0.4f))).Size(width, height).With<ProgressBar>();
  auto& bar = view.First<ProgressBar>();
  // The fill starts hidden, in keeping with a progress of 0.
  return std::move(view).Holding(
      Panel(Surface::Pill(color)).Pin(Anchor::kLeft).Height(height).Hidden().As(bar.fill_));
}

void ProgressBar::SetProgress(float progress) {
  // Clamping lets NaN through, as a caller's 0 / 0 would give, so it is turned into 0 first.
  progress_ = std::isnan(progress) ? 0 : std::clamp(progress, 0.0f, 1.0f);
  const Vec2 size = GetNode().Size();
  fill_->SetActive(progress_ > 0);
  // Never narrower than it is high, so that the pill keeps its round ends: in a bar of 400 by 40,
  // 5% would be 20 wide but is drawn 40. The bar's size is read now, so a later resize shows only
  // after the next call.
  fill_->SetWidth(std::max(size.y, size.x * progress_));
}

}  // namespace tarnwick
