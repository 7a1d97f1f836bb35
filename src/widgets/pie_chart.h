// A pie chart, and the one of games won and lost that the menus show.
#pragma once

#include <vector>

#include "platform/engine/ui/view.h"

namespace tarnwick {

struct ChartDatum {
  Color color;
  float percent = 0;
};

// Fills its rectangle with an ellipse, clockwise from the bottom.
class PieChart final : public MeshGraphic {
 public:
  // `resolution` is the number of quads in a full circle. A slice smaller than one is not drawn.
  explicit PieChart(int resolution = 20) : resolution_(resolution) {}

  const std::vector<ChartDatum>& Data() const { return data_; }
  void SetData(std::vector<ChartDatum> data);

  Rect RectAboutPivot() const;
  void DrawRect(Mesh& mesh, Color color) const;

 private:
  void PopulateMesh(Mesh& mesh) const override;
  void DrawArc(Mesh& mesh, float from, const ChartDatum& slice) const;

  int resolution_;
  std::vector<ChartDatum> data_;
};

struct GameRecord {
  int won = 0;
  int lost = 0;
  int games = 0;

  // Every game that was not won counts as lost. Before the first game it is half and half.
  std::vector<ChartDatum> Slices() const;
};

// A smooth PieChart within a cream rim.
View RimmedPie(float diameter);

// The pie between its two counts or, before the first game, whatever is to be shown instead.
class WonLostPie final : public Component {
 public:
  static View Create(View neverPlayed, float diameter = 170);

  void Show(const GameRecord& record);

 private:
  Handle<Node> neverPlayedLayer_;
  Handle<Node> gameStatsLayer_;
  Handle<PieChart> pieChart_;
  Handle<Label> wonLabel_;
  Handle<Label> lostLabel_;
};

}  // namespace tarnwick
