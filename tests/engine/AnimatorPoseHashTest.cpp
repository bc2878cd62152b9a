#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rotation.h"
#include "support/ScopedContentRoot.h"

namespace engine {
namespace {

// A crowd of characters and lifting machines, posed by copies of the game's animator files
// (tests/fixtures/animators), played through states, fades, carry weights, triggers, pauses and bones
// moved by hand. Every bone's pose of every frame goes into one hash. The animator's shortcuts (work it
// skips when nothing it depends on changed) must leave each pose as it was to the bit, so the hash is the
// one the animator gave before it had any; a pose that moves by one bit in any frame changes it.
class PoseHash {
 public:
  void Add(float value) {
    for (int i = 0; i < 4; ++i)
      _hash = (_hash ^ ((std::bit_cast<uint32_t>(value) >> (8 * i)) & 0xffu)) * 1099511628211u;
  }
  void Add(const Node& bone) {
    for (int i = 0; i < 3; ++i) Add(bone.localPosition()[i]);
    for (int i = 0; i < 4; ++i) Add(bone.localRotation()[i]);
  }
  uint64_t value() const { return _hash; }

 private:
  uint64_t _hash = 14695981039346656037u;
};

// A fixed stream of choices, the same on every run.
class Choices {
 public:
  uint32_t Next(uint32_t below) {
    _state = _state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<uint32_t>(_state >> 33) % below;
  }

 private:
  uint64_t _state = 42;
};

struct Posed {
  std::unique_ptr<Node> root;
  Animator* animator = nullptr;
  std::vector<Node*> bones;
};

// The bones of the animator file under a fresh root, each with a rest pose of its own.
Posed Build(const std::string& controller, Choices& choices) {
  Posed posed;
  posed.root = std::make_unique<Node>(controller);
  for (const std::string& path : AnimatorController::Load(controller).bones()) {
    const size_t slash = path.rfind('/');
    Node* parent = slash == std::string::npos ? posed.root.get() : posed.root->Find(path.substr(0, slash));
    Node* bone = parent->CreateChild(slash == std::string::npos ? path : path.substr(slash + 1));
    bone->SetLocalPosition({0.0f, 0.1f * static_cast<float>(choices.Next(9)), 0.0f});
    bone->SetLocalEulerAngles({static_cast<float>(choices.Next(30)), 0.0f, 5.0f});
    posed.bones.push_back(bone);
  }
  posed.animator = posed.root->AddComponent<Animator>();
  posed.animator->controller = controller;
  return posed;
}

TEST(AnimatorPoseHashTest, ACrowdIsPosedAsBeforeToTheBit) {
  testing_support::ScopedContentRoot contentRoot{GYMKEEPER_TEST_FIXTURES_DIR};
  const char* const bodyStates[] = {
      "Idle",   "Walk",      "Sleep",    "Clean",        "Toilet",        "Reception", "Carry",  "Sit",
      "Shower", "Dress",     "Bench",    "BenchPress",   "Run",           "RunLoop",   "Curl",   "CurlLoop",
      "Cycle",  "CycleLoop", "LegPress", "LegPressLoop", "BicycleCrunch", "Burpee",    "Pistol", "BenchExit"};
  const char* const exits[] = {"BenchExit", "RunExit", "CurlExit", "CycleExit", "LegPressExit"};
  const char* const machineStates[] = {"Idle", "StartAnimate", "Animate"};
  Choices choices;
  std::vector<Posed> crowd;
  for (int i = 0; i < 40; ++i) crowd.push_back(Build("humanoid", choices));
  for (int i = 0; i < 12; ++i) crowd.push_back(Build("machine_bench", choices));
  PoseHash hash;
  for (int frame = 0; frame < 3000; ++frame) {
    for (Posed& posed : crowd) {
      Animator& animator = *posed.animator;
      const bool body = animator.controller == "humanoid";
      switch (choices.Next(body ? 60 : 200)) {
        case 0:
          animator.Play(
              body ? bodyStates[choices.Next(std::size(bodyStates))] : machineStates[choices.Next(3)], 0,
              choices.Next(4) == 0 ? -1.0f : 0.25f * static_cast<float>(choices.Next(4)));
          break;
        case 1: {
          const float weights[] = {0.0f, 1.0f, 0.5f, 1.0f};
          animator.SetLayerWeight(1, weights[choices.Next(4)]);
          break;
        }
        case 2:
          animator.SetTrigger(exits[choices.Next(std::size(exits))]);
          break;
        case 3: {
          const float speeds[] = {1.0f, 0.0f, 1.6f, 1.0f};
          animator.speed = speeds[choices.Next(4)];
          break;
        }
        case 4:
          posed.bones[choices.Next(static_cast<uint32_t>(posed.bones.size()))]->SetLocalEulerAngles(
              {0, 40, 0});
          break;
        default:
          break;
      }
      animator.Update(frame % 7 == 0 ? 0.05f : 1.0f / 60.0f);
      for (const Node* bone : posed.bones) hash.Add(*bone);
    }
  }
  EXPECT_EQ(hash.value(), 9278549840846112633u);
}

}  // namespace
}  // namespace engine
