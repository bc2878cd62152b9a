#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/CharacterCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneLoader.h"
#include "support/ScopedContentRoot.h"
#include "support/TestWorld.h"
#include "tests/engine/ScopedTempDir.h"

namespace engine {
namespace {

// Writes "<its node> enter|exit <other's node>" for every call it hears.
class ContactLog : public Component, public ITriggerHandler {
 public:
  explicit ContactLog(std::vector<std::string>& log) : _log(log) {}
  void OnTriggerEnter(Collider& other) override {
    _log.push_back(node().name() + " enter " + other.node().name());
  }
  void OnTriggerExit(Collider& other) override {
    _log.push_back(node().name() + " exit " + other.node().name());
  }

 private:
  std::vector<std::string>& _log;
};

// A 2x2x2 box "Gate" at the origin for the player's layer, and a player "Body" (radius 0.25) five units
// away. Every frame is one fixed step long.
struct Gym {
  static constexpr float kStep = 0.02f;

  explicit Gym(std::vector<std::string>& log) {
    Scene& scene = world.LoadEmpty();
    gate = scene.CreateRoot("Gate");
    volume = gate->AddComponent<TriggerVolume>();
    volume->size = glm::vec3(2.0f);
    volume->layers = LayerMask::Named({"Player"});
    gate->AddComponent<ContactLog>(log);
    body = scene.CreateRoot("Body");
    body->SetLayer(Layers::Player);
    body->SetLocalPosition({5, 0, 0});
    collider = body->AddComponent<CharacterCollider>();
    collider->radius = 0.25f;
    body->AddComponent<ContactLog>(log);
    Step();
  }
  void Step() { world.engine.Frame(kStep); }
  void MoveTo(float x) {
    body->SetLocalPosition({x, 0, 0});
    Step();
  }

  testing_support::TestWorld world;
  Node* gate = nullptr;
  Node* body = nullptr;
  TriggerVolume* volume = nullptr;
  CharacterCollider* collider = nullptr;
};

struct TriggerCase {
  const char* name;
  std::function<void(Gym&)> act;
  std::vector<std::string> expected;
};

const std::vector<std::string> kEnter = {"Gate enter Body", "Body enter Gate"};
const std::vector<std::string> kEnterExit = {"Gate enter Body", "Body enter Gate", "Gate exit Body",
                                             "Body exit Gate"};

class TriggerContacts : public testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerContacts, ReachBothSidesAsExpected) {
  std::vector<std::string> log;  // outlives the world, whose teardown may still write to it
  {
    Gym gym(log);
    GetParam().act(gym);
    EXPECT_EQ(log, GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Engine, TriggerContacts,
    testing::Values(
        TriggerCase{"WalkInAndOut",
                    [](Gym& g) {
                      g.MoveTo(0.5f);
                      g.MoveTo(0.9f);  // still inside: no second enter
                      g.MoveTo(5.0f);
                    },
                    kEnterExit},
        // The sphere's edge counts: 1 (half the box) + 0.25 reaches 1.2 but not 1.3.
        TriggerCase{"EdgeOfTheBody",
                    [](Gym& g) {
                      g.MoveTo(1.3f);
                      g.MoveTo(1.2f);
                    },
                    kEnter},
        TriggerCase{"OtherLayerIsIgnored",
                    [](Gym& g) {
                      g.body->SetLayer(Layers::Default);
                      g.MoveTo(0.0f);
                    },
                    {}},
        TriggerCase{"ScaledBoxReachesFurther",
                    [](Gym& g) {
                      g.gate->SetLocalScale({4, 1, 1});
                      g.MoveTo(3.5f);
                    },
                    kEnter},
        TriggerCase{"TurnedBox",
                    [](Gym& g) {
                      g.gate->SetLocalScale({4, 1, 1});
                      g.gate->SetLocalEulerAngles({0, 90, 0});  // now long along z
                      g.MoveTo(3.5f);
                      g.body->SetLocalPosition({0, 0, 3.5f});
                      g.Step();
                    },
                    kEnter},
        // The far corner of a box stretched and turned under a parent stretched along another axis: a
        // body just beyond the corner, along the line from the box's centre, still touches it.
        TriggerCase{"CornerOfABoxUnderAStretchedParent",
                    [](Gym& g) {
                      Node* frame = g.gate->scene()->CreateRoot("Frame");
                      frame->SetLocalScale({1, 3, 1});
                      frame->SetLocalEulerAngles({0, 30, 0});
                      g.gate->SetParent(frame, false);
                      g.gate->SetLocalScale({4, 1, 2});
                      g.gate->SetLocalEulerAngles({0, 0, 45});
                      const glm::vec3 middle = g.gate->position();
                      const glm::vec3 corner = g.gate->TransformPoint({1, 1, 1});
                      g.body->SetLocalPosition(corner + glm::normalize(corner - middle) * 0.2f);
                      g.Step();
                    },
                    kEnter},
        // A sphere grows with its node's largest world scale, which a turn between two stretched nodes
        // makes larger than the most the pair stretches any length (2 here, against a scale of 4).
        TriggerCase{"SphereTurnedBetweenStretchedNodes",
                    [](Gym& g) {
                      Node* frame = g.gate->scene()->CreateRoot("Frame");
                      frame->SetLocalScale({2, 1, 1});
                      g.gate->SetParent(frame, false);
                      g.gate->SetLocalScale({2, 1, 1});
                      g.gate->SetLocalEulerAngles({0, 0, 90});
                      g.volume->shape = TriggerVolume::Shape::Sphere;
                      g.volume->radius = 1.0f;
                      g.MoveTo(4.3f);  // 4 + 0.25 falls short
                      g.MoveTo(4.2f);
                    },
                    kEnter},
        TriggerCase{"Sphere",
                    [](Gym& g) {
                      g.volume->shape = TriggerVolume::Shape::Sphere;
                      g.volume->radius = 1.0f;
                      g.MoveTo(1.3f);  // 1 + 0.25 falls short
                      g.MoveTo(1.2f);
                    },
                    kEnter},
        // The side that goes away is silent; the other side hears its exit at once, not at the next step.
        TriggerCase{"BodyDeactivatedInside",
                    [](Gym& g) {
                      g.MoveTo(0.0f);
                      g.body->SetActive(false);
                    },
                    {"Gate enter Body", "Body enter Gate", "Gate exit Body"}},
        TriggerCase{"VolumeDestroyedInside",
                    [](Gym& g) {
                      g.MoveTo(0.0f);
                      g.world.engine.Destroy(g.gate);
                      g.Step();
                    },
                    {"Gate enter Body", "Body enter Gate", "Body exit Gate"}},
        // Only the collider is switched off: both nodes are live and both hear the exit.
        TriggerCase{"ColliderDisabledInside",
                    [](Gym& g) {
                      g.MoveTo(0.0f);
                      g.collider->SetEnabled(false);
                    },
                    kEnterExit},
        TriggerCase{
            "ReactivatedInsideEntersAgain",
            [](Gym& g) {
              g.MoveTo(0.0f);
              g.body->SetActive(false);
              g.body->SetActive(true);
              g.Step();
            },
            {"Gate enter Body", "Body enter Gate", "Gate exit Body", "Gate enter Body", "Body enter Gate"}}),
    [](const testing::TestParamInfo<TriggerCase>& param) { return param.param.name; });

// Contacts are found at the fixed step: a frame shorter than the step sees none yet.
TEST(TriggerSystem, ContactWaitsForTheFixedStep) {
  std::vector<std::string> log;
  Gym gym(log);
  gym.body->SetLocalPosition({0, 0, 0});
  gym.world.engine.Frame(Gym::kStep * 0.5f);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(TriggerSystem::Instance().InContact(*gym.volume, *gym.collider));
  gym.world.engine.Frame(Gym::kStep * 0.5f);
  EXPECT_EQ(log, kEnter);
  EXPECT_TRUE(TriggerSystem::Instance().InContact(*gym.volume, *gym.collider));
}

// Scenes write a volume's layers by name.
TEST(TriggerVolume, LoadsFromContentAndNamesAnUnknownLayer) {
  ScopedTempDir dir;
  testing_support::ScopedContentRoot root(dir.path());
  RegisterEngineComponents();
  std::filesystem::create_directories(dir.path() / "scenes");
  auto scene = [&](const std::string& layers) {
    std::ofstream(dir.path() / "scenes" / "gate.json")
        << R"({"nodes": [{"name": "Gate", "components": [{"type": "TriggerVolume", "shape": "Sphere",
              "radius": 2, "layers": )"
        << layers << "}]}]}";
    return SceneLoader::LoadSceneFile("scenes/gate.json");
  };

  testing_support::TestWorld world;
  const auto nodes = scene(R"(["Player", "UI"])");
  ASSERT_EQ(nodes.size(), 1u);
  const auto* volume = nodes[0]->GetComponent<TriggerVolume>();
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->shape, TriggerVolume::Shape::Sphere);
  EXPECT_EQ(volume->layers.bits, LayerMask::Of({Layers::Player, Layers::UI}).bits);

  try {
    scene(R"(["Player", "Players"])");
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& error) {
    EXPECT_STREQ(
        error.what(),
        R"(scenes/gate.json: node "Gate" component TriggerVolume field "layers[1]": unknown layer "Players")");
  }
}

}  // namespace
}  // namespace engine
