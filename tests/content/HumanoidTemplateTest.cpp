/*
 * Plays the character animations on each of the ten skins of the shipped humanoid template and
 * checks the state the Animator reports after each step. The fixture builds one character in an
 * empty world; the test then switches on one skin at a time, plays each state directly, and walks
 * the machine states from entry through loop and exit back to Idle.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Every state and trigger the character views play, by their names.
const char* const kAnimations[] = {
    "Walk",      "Idle",     "Sleep",        "Clean",        "Toilet",        "Reception", "Carry",
    "Sit",       "Shower",   "Dress",        "Bench",        "BenchPress",    "BenchExit", "Run",
    "RunLoop",   "RunExit",  "Curl",         "CurlLoop",     "CurlExit",      "Cycle",     "CycleLoop",
    "CycleExit", "LegPress", "LegPressLoop", "LegPressExit", "BicycleCrunch", "Burpee",    "Pistol"};
// Pairs of entry state and the loop it leads to. The exit isn't listed because the test forms it
// as the entry name plus "Exit", which names both the trigger and the state.
const char* const kMachines[][2] = {{"Bench", "BenchPress"},
                                    {"Run", "RunLoop"},
                                    {"Curl", "CurlLoop"},
                                    {"Cycle", "CycleLoop"},
                                    {"LegPress", "LegPressLoop"}};

class HumanoidTemplateTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterEngineComponents();
    _world.LoadEmpty();
    _character = Instantiate(Template::Load("templates/characters/humanoid.json"));
  }
  testing_support::TestWorld _world;
  Node* _character = nullptr;
};

TEST_F(HumanoidTemplateTest, EverySkinPlaysEveryAnimationAndLeavesMachinesByTheirTriggers) {
  Node* body = _character->Find("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_NE(body->Find("CarryPoint"), nullptr);
  for (const char* sex : {"Male_", "Female_"}) {
    for (const char* type : {"Skinny", "Fat", "Muscular", "Office", "Naked"}) {
      const std::string name = std::string(sex) + type;
      SCOPED_TRACE(name);
      Node* skin = body->Find(name);
      ASSERT_NE(skin, nullptr);
      // The skin is made active before its animator is examined, and switched off again at the end
      // of the pass so that the next one is tested alone.
      skin->SetActive(true);
      auto* animator = skin->GetComponent<Animator>();
      ASSERT_NE(animator, nullptr);
      ASSERT_NE(animator->asset(), nullptr) << "the animator did not bind its bones";
      ASSERT_EQ(animator->layerCount(), 2);
      EXPECT_EQ(animator->GetLayerWeight(1), 0.0f) << "nobody carries at first";
      for (const char* animation : kAnimations) {
        animator->Play(animation);
        // A short step, so that even a state that moves on by itself is still the current one when
        // its name is read.
        animator->Update(0.05f);
        EXPECT_EQ(animator->CurrentStateName(), animation);
      }
      // For Bench the chain is Bench, BenchPress, BenchExit, Idle. The three-second updates are
      // there to outlast the entry and exit states, while the 0.01 second one only lets the
      // trigger take effect, so the exit state is seen before it ends.
      for (const auto& [entry, loop] : kMachines) {
        animator->Play(entry);
        animator->Update(3.0f);
        EXPECT_EQ(animator->CurrentStateName(), loop) << "after " << entry;
        animator->SetTrigger(std::string(entry) + "Exit");
        animator->Update(0.01f);
        EXPECT_EQ(animator->CurrentStateName(), std::string(entry) + "Exit");
        animator->Update(3.0f);
        EXPECT_EQ(animator->CurrentStateName(), "Idle");
      }
      skin->SetActive(false);
    }
  }
}

}  // namespace
}  // namespace engine
