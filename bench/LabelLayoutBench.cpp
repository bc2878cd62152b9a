#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/ui/LabelLayout.h"

namespace {

// n price labels of the game's size (270 x 100 on a 1080 x 1920 screen) heaped on the middle third of the
// screen, as a gym seen from afar shows them, around the player and under the HUD's bar: every label but
// the nearest has to look for room. The layout runs once a frame.
void BM_LabelLayoutCrowded(benchmark::State& state) {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> x(360.0f, 720.0f);
  std::uniform_real_distribution<float> y(640.0f, 1280.0f);
  std::vector<engine::ui::LabelLayout::Label> labels;
  for (int i = 0; i < state.range(0); ++i) {
    const glm::vec2 centre(x(random), y(random));
    labels.push_back({{centre - glm::vec2(135, 50), centre + glm::vec2(135, 50)}, static_cast<float>(i)});
  }
  const std::vector<engine::ui::Rect> obstacles{{{500, 860}, {580, 1060}}, {{20, 1760}, {1060, 1900}}};
  const engine::ui::Rect screen{{12, 12}, {1068, 1908}};
  for (auto _ : state) benchmark::DoNotOptimize(engine::ui::LabelLayout::Place(labels, obstacles, screen, 8));
}
BENCHMARK(BM_LabelLayoutCrowded)->Arg(6)->Arg(24)->Unit(benchmark::kMicrosecond);

}  // namespace
