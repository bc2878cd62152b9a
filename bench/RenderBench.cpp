// Drawing one frame of a gym-sized scene at the phone's 1080x1920, offscreen. Needs a display (run it
// under xvfb-run for Mesa's software renderer); without one it reports an error and times nothing.
#ifdef GYMKEEPER_HAS_WINDOW

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/WindowBackend.h"

namespace {

using engine::MeshRenderer;
using Shape = engine::MeshRenderer::Shape;

engine::Node* Mesh(engine::Node& parent, const std::string& name, Shape shape, const glm::vec3& position,
                   const glm::vec3& size, const glm::vec4& color) {
  engine::Node* node = parent.CreateChild(name);
  node->SetLocalPosition(position);
  auto* mesh = node->AddComponent<MeshRenderer>();
  mesh->shape = shape;
  mesh->size = size;
  mesh->color = color;
  return node;
}

// A gym floor of 10 rooms with machines, 40 characters with shadows, a camera and a HUD: about 350 meshes.
std::vector<std::unique_ptr<engine::Node>> BuildGym() {
  std::vector<std::unique_ptr<engine::Node>> roots;
  auto gym = std::make_unique<engine::Node>("Gym");
  Mesh(*gym, "Floor", Shape::Box, {0, -0.05f, 0}, {24, 0.1f, 40}, {0.82f, 0.84f, 0.88f, 1});
  for (int room = 0; room < 10; ++room) {
    const glm::vec3 at(static_cast<float>(room % 2) * 12.0f - 6.0f, 0,
                       static_cast<float>(room / 2) * 8.0f - 16.0f);
    engine::Node* r = gym->CreateChild("Room" + std::to_string(room));
    r->SetLocalPosition(at);
    Mesh(*r, "Mat", Shape::Box, {0, 0.01f, 0}, {10, 0.02f, 6}, {0.35f, 0.55f, 0.8f, 1});
    Mesh(*r, "WallBack", Shape::Box, {0, 1.5f, -3}, {10, 3, 0.2f}, {0.95f, 0.93f, 0.88f, 1});
    Mesh(*r, "WallSide", Shape::Box, {-5, 1.5f, 0}, {0.2f, 3, 6}, {0.95f, 0.93f, 0.88f, 1});
    for (int m = 0; m < 6; ++m) {
      engine::Node* machine = r->CreateChild("Machine" + std::to_string(m));
      machine->SetLocalPosition(
          {static_cast<float>(m % 3) * 3.0f - 3.0f, 0, static_cast<float>(m / 3) * 2.5f - 1.2f});
      Mesh(*machine, "Base", Shape::Box, {0, 0.2f, 0}, {1.4f, 0.4f, 0.8f}, {0.2f, 0.2f, 0.25f, 1});
      Mesh(*machine, "Post", Shape::Cylinder, {0.5f, 0.9f, 0}, {0.15f, 1.4f, 0.15f}, {0.7f, 0.7f, 0.75f, 1});
      Mesh(*machine, "Seat", Shape::Box, {-0.2f, 0.55f, 0}, {0.7f, 0.12f, 0.5f}, {0.85f, 0.2f, 0.2f, 1});
      Mesh(*machine, "Weight", Shape::Cylinder, {0.5f, 0.4f, 0.3f}, {0.5f, 0.1f, 0.5f},
           {0.1f, 0.1f, 0.1f, 1});
    }
  }
  for (int c = 0; c < 40; ++c) {
    engine::Node* person = gym->CreateChild("Customer" + std::to_string(c));
    person->SetLocalPosition(
        {static_cast<float>(c % 8) * 2.5f - 9.0f, 0, static_cast<float>(c / 8) * 6.0f - 14.0f});
    Mesh(*person, "Body", Shape::Capsule, {0, 0.7f, 0}, {0.5f, 1.1f, 0.4f}, {0.95f, 0.6f, 0.3f, 1});
    Mesh(*person, "Head", Shape::Sphere, {0, 1.45f, 0}, {0.38f, 0.38f, 0.38f}, {0.98f, 0.8f, 0.65f, 1});
    person->AddComponent<engine::BlobShadow>();
  }
  engine::Node* camera = gym->CreateChild("Main Camera");
  camera->SetLocalPosition({0, 22, -28});
  camera->LookAt({0, 0, -4});
  camera->AddComponent<engine::Camera>()->isMainCamera = true;
  roots.push_back(std::move(gym));

  auto hud = std::make_unique<engine::Node>("Hud");
  hud->AddComponent<engine::ui::Canvas>();
  hud->AddComponent<engine::ui::RectTransform>();
  for (int i = 0; i < 12; ++i) {
    engine::Node* panel = hud->CreateChild("Panel" + std::to_string(i));
    auto* rect = panel->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->anchoredPosition = {0, -100.0f - 140.0f * static_cast<float>(i)};
    rect->sizeDelta = {700, 110};
    panel->AddComponent<engine::ui::Image>()->color = {0.1f, 0.12f, 0.2f, 0.8f};
    engine::Node* label = panel->CreateChild("Label");
    auto* labelRect = label->AddComponent<engine::ui::RectTransform>();
    labelRect->anchorMin = {0, 0};
    labelRect->anchorMax = {1, 1};
    labelRect->sizeDelta = {0, 0};
    label->AddComponent<engine::ui::Text>()->SetText("Upgrade <sprite=\"CashIcon\" index=0> 1.25K");
  }
  roots.push_back(std::move(hud));
  return roots;
}

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kMainScene = 0;
constexpr int kGym2 = 2;

render::WindowBackend* Backend(std::string& whyNot) {
  return bench::Window(whyNot);
}

// Draws the current frame and waits for the GPU (or llvmpipe's threads), so the time is the whole frame
// and not just its submission.
void DrawAndWait(render::WindowBackend& backend) {
  backend.RenderFrame();
  glFinish();
}

void Report(benchmark::State& state, const render::WindowBackend& backend) {
  state.counters["meshes"] = static_cast<double>(backend.lastMeshCount());
  state.counters["drawCalls"] = static_cast<double>(backend.lastDrawCallCount());
}

// The game as it starts from a fresh install, two seconds or so in: gym 2 behind or past the splash.
class GameWorld : public bench::BenchGame {
 public:
  // Whether gym 2 is loaded and the splash is up (or down), so the frame timed is the one it says it is.
  bool Shows(bool splash, std::string& whyNot) {
    auto& scenes = engine().sceneManager();
    if (!scenes.IsLoaded(kGym2)) {
      whyNot = "gym 2 is not loaded";
      return false;
    }
    const engine::Node* node = scenes.GetSceneByBuildIndex(kMainScene).Find("Hud/Splash");
    if (!node) {
      whyNot = "the main scene has no Hud/Splash";
      return false;
    }
    if (node->activeInHierarchy() != splash) {
      whyNot = splash ? "the splash is not showing" : "the splash is still showing";
      return false;
    }
    if (engine().caughtExceptions() > 0) {
      whyNot = "the game threw while starting";
      return false;
    }
    return true;
  }
};

// The synthetic floor above: many more meshes than a real gym, so it weighs the per-mesh cost.
void BM_RenderSyntheticGym1080x1920(benchmark::State& state) {
  std::string whyNot;
  render::WindowBackend* backend = Backend(whyNot);
  if (!backend) {
    state.SkipWithError(("no display: " + whyNot).c_str());
    return;
  }
  engine::Engine engine;
  engine.sceneManager().SetBuildList({"bench"});
  engine.sceneManager().SetSceneBuilder([](const std::string&) { return BuildGym(); });
  engine.sceneManager().LoadScene(0);
  backend->SetRenderSize(kWidth, kHeight, static_cast<int>(state.range(0)));
  DrawAndWait(*backend);  // warm-up: shaders, the font atlas, capsule meshes
  Report(state, *backend);
  for (auto _ : state) DrawAndWait(*backend);
}

// Runs the game for that long, checks it shows what the benchmark is about and draws once to warm up;
// null (with the benchmark marked skipped) when there is no display or the game is elsewhere.
render::WindowBackend* StartGameFrame(benchmark::State& state, GameWorld& world, float seconds, bool splash,
                                      int width = kWidth, int height = kHeight) {
  std::string whyNot;
  render::WindowBackend* backend = Backend(whyNot);
  if (!backend) {
    state.SkipWithError(("no display: " + whyNot).c_str());
    return nullptr;
  }
  backend->SetRenderSize(width, height, static_cast<int>(state.range(0)));
  world.RunSeconds(seconds);
  if (!world.Shows(splash, whyNot)) {
    state.SkipWithError(whyNot.c_str());
    return nullptr;
  }
  DrawAndWait(*backend);
  Report(state, *backend);
  return backend;
}

// Gym 2 in play, two seconds after start (the splash has closed). The game moves on one frame between
// the timed draws, outside the timing, so whatever moves in the gym has moved and each frame is a new one.
void RenderGym2Frames(benchmark::State& state, int width, int height) {
  GameWorld world;
  render::WindowBackend* backend = StartGameFrame(state, world, 2.0f, /*splash=*/false, width, height);
  if (!backend) return;
  for (auto _ : state) {
    DrawAndWait(*backend);
    state.PauseTiming();
    world.engine().Frame(kFrameTime);
    state.ResumeTiming();
  }
}

void BM_RenderGym2Frame1080x1920(benchmark::State& state) {
  RenderGym2Frames(state, kWidth, kHeight);
}

// The same at the game's own 540x960 window, where the scene is drawn with four samples a pixel.
void BM_RenderGym2Frame540x960(benchmark::State& state) {
  RenderGym2Frames(state, kWidth / 2, kHeight / 2);
}

// The splash over the freshly loaded gym, half a second in. The game stands still here: the splash
// closes after a second and a half, sooner than a run of draws would take.
void BM_RenderSplashFrame1080x1920(benchmark::State& state) {
  GameWorld world;
  render::WindowBackend* backend = StartGameFrame(state, world, 0.5f, /*splash=*/true);
  if (!backend) return;
  for (auto _ : state) DrawAndWait(*backend);
}

// The argument is the multisample count asked for: 0 as the game chooses for the size (one sample at
// 1080x1920), 4 for four.
BENCHMARK(BM_RenderGym2Frame1080x1920)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderGym2Frame540x960)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSplashFrame1080x1920)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSyntheticGym1080x1920)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
