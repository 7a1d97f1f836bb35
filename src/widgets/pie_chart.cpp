/*
 * Draws percentages as coloured slices of an ellipse and builds the won-and-lost display around
 * such a chart. SetData keeps the slices and asks for a redraw; PopulateMesh then hands each one
 * to DrawArc with the angle where it starts. WonLostPie::Create fills the handles that Show writes
 * through, so Show works only on a pie made by Create.
 */
#include "widgets/pie_chart.h"

#include <algorithm>

#include "widgets/palette.h"

namespace tarnwick {
namespace {

constexpr float kDegreesPerPercent = 3.6f;
constexpr float kBottom = 270;
constexpr int kSmoothResolution = 200;

View Count(Handle<Label>& label, std::string caption) {
  return Column(Text("", Type::kTitle.Sized(46)).Size(92, 56).As(label),
                Text(std::move(caption), Type::kCaption.Colored(Palette::kCream.WithAlpha(0.75f))))
      .Gap(0);
}

}  // namespace

void PieChart::SetData(std::vector<ChartDatum> data) {
  data_ = std::move(data);
  Redraw();
}

Rect PieChart::RectAboutPivot() const {
  const Node& node = GetNode();
  return {-node.Pivot() * node.Size(), (1.0f - node.Pivot()) * node.Size()};
}

void PieChart::DrawRect(Mesh& mesh, Color color) const {
  const auto [min, max] = GetNode().LocalRect();
  mesh.AddQuad(min, {min.x, max.y}, max, {max.x, min.y}, color);
}

void PieChart::PopulateMesh(Mesh& mesh) const {
  float angle = kBottom;
  for (const ChartDatum& slice : data_) {
    if (slice.percent <= 0) continue;
    DrawArc(mesh, angle, slice);
    // The angle moves by the full share even if DrawArc drew nothing: at resolution 200 a slice of
    // 0.4 percent makes no quad and leaves a gap of 1.44 degrees.
    angle -= slice.percent * kDegreesPerPercent;
  }
}

void PieChart::DrawArc(Mesh& mesh, float from, const ChartDatum& slice) const {
  // A quad joins the centre to three rim points and so spans two steps. 33 percent at resolution
  // 20 is 6.6, cut to 6 quads that still cover the whole slice.
  const int quads = static_cast<int>(slice.percent * static_cast<float>(resolution_) / 100);
  const auto rim = [&](int step) {
    const float share = static_cast<float>(step) / static_cast<float>(2 * quads);
    return Rotated({0.5f, 0}, from - share * slice.percent * kDegreesPerPercent) * GetNode().Size();
  };
  for (int step = 0; step < 2 * quads; step += 2) {
    mesh.AddQuad({0, 0}, rim(step), rim(step + 1), rim(step + 2), slice.color);
  }
}

std::vector<ChartDatum> GameRecord::Slices() const {
  // 3 won of 4 gives 75 and 25; 5 of 4 gives 125, clamped to 100 and 0.
  const float share = games == 0 ? 50 : static_cast<float>(won) * 100 / static_cast<float>(games);
  // Counts that came from elsewhere need not add up.
  const float percent = std::clamp(share, 0.0f, 100.0f);
  return {{Palette::kMoss, percent}, {Palette::kEmber, 100 - percent}};
}

View RimmedPie(float diameter) {
  return Panel(Surface::Pill(Palette::kCream))
      .Size(diameter)
      .Holding(Group().Fill(Insets::All(5)).With<PieChart>(kSmoothResolution));
}

View WonLostPie::Create(View neverPlayed, float diameter) {
  View view = View("WonLost").With<WonLostPie>();
  // Used after the view is moved from, so the component must keep its address when its View moves.
  auto& pie = view.First<WonLostPie>();
  View chart = RimmedPie(diameter).As(pie.pieChart_);
  return std::move(view)
      .With<Stack>(Axis::Vertical)
      .Holding(std::move(neverPlayed).As(pie.neverPlayedLayer_),
               Row(Count(pie.wonLabel_, "WON"), std::move(chart), Count(pie.lostLabel_, "LOST"))
                   .Gap(10)
                   .Hidden()
                   .As(pie.gameStatsLayer_));
}

void WonLostPie::Show(const GameRecord& record) {
  neverPlayedLayer_->SetActive(record.games == 0);
  gameStatsLayer_->SetActive(record.games != 0);
  wonLabel_->SetText(std::to_string(record.won));
  lostLabel_->SetText(std::to_string(record.lost));
  pieChart_->SetData(record.Slices());
}

}  // namespace tarnwick
