// Many pointers held at once, as a replay can hold them: every pointer goes down on one button in one
// frame and comes up in the next. Input and the event system find a pointer by its id, so the pair of
// frames grows with the number of pointers, not with its square (200,000 pointers once took 30 s).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

void BM_PointersPressedAndReleasedTogether(benchmark::State& state) {
  const auto pointers = static_cast<int32_t>(state.range(0));
  engine::Engine engine;
  engine.sceneManager().SetBuildList({"main"});
  engine.sceneManager().SetSceneBuilder(
      [](const std::string&) { return std::vector<std::unique_ptr<engine::Node>>{}; });
  engine::Scene& scene = engine.sceneManager().LoadScene(0);
  scene.CreateRoot("EventSystem")->AddComponent<engine::ui::EventSystem>();
  engine::Node* hud = scene.CreateRoot("Hud");
  hud->AddComponent<engine::ui::Canvas>();
  engine::Node* pad = hud->CreateChild("Pad");
  auto* rect = pad->AddComponent<engine::ui::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
  rect->sizeDelta = glm::vec2(400.0f);
  pad->AddComponent<engine::ui::Image>();
  pad->AddComponent<engine::ui::Button>();
  const glm::vec2 overPad(200.0f);

  for (auto _ : state) {
    for (int32_t id = 0; id < pointers; ++id) engine::Input::InjectPointerDown(id, overPad);
    engine.Frame(1.0f / 60.0f);
    for (int32_t id = 0; id < pointers; ++id) engine::Input::InjectPointerUp(id, overPad);
    engine.Frame(1.0f / 60.0f);
  }
  if (engine::ui::EventSystem::current()->IsPointerPressed(0))
    state.SkipWithError("a pointer stayed pressed");
  state.SetComplexityN(pointers);
}
BENCHMARK(BM_PointersPressedAndReleasedTogether)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
