/*
 * Runs a UnitView built from a fixture template inside a small test world and checks which clips,
 * skins, effects and crowd lists its calls leave behind. SetUp registers the component types,
 * makes a crowd component and then the character, runs one frame and dresses it from a fixed seed,
 * so each test starts with a repeatable skin. The tests then call the view and read the result
 * from the worn skin's animator, the active children of Body, or the captured warnings. Changing
 * skin also changes the animator, so tests fetch it through the view each time and don't keep a
 * pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/nav/KNavMeshAvoidance.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/GameComponents.h"
#include "game/characters/unit/UnitView.h"
#include "support/LogCapture.h"
#include "support/ScopedContentRoot.h"
#include "support/TestWorld.h"

namespace {

using Game::AnimationType;
using Game::MachineType;
using Game::PostWorkoutRoomType;
using Game::SexType;
using Game::SkinType;
using Game::Level::Unit::UnitView;

// A character with five male skins and two female ones, none worn yet (tests/fixtures/templates/unit.json).
// The male table lists Muscular, Fat, Skinny, Office, Naked; the female one Office, Skinny.
class UnitViewTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterEngineComponents();
    Game::RegisterGameComponents();
    // The crowd component exists before the character is instantiated, because the character's
    // agent is expected in its list without the test adding it.
    _avoidance = _world.LoadEmpty().CreateRoot("Crowd")->AddComponent<Quarnel::Utils::KNavMeshAvoidance>();
    _node = engine::Instantiate(engine::TemplateRef("templates/unit.json"));
    _view = _node->GetComponent<UnitView>();
    ASSERT_NE(_view, nullptr);
    _world.engine.Frame(1.0f / 60.0f);
    // The seed is set just before the draw, so sex and skin come out the same on every run.
    engine::Random::Seed(1);
    _view->RandomizeSkin();
  }

  engine::Node* Skin(const std::string& name) const { return _node->Find("Body/" + name); }
  // Returns the whole set of visible skins, so one comparison shows both that the right skin is on
  // and that no other was left on.
  std::set<std::string> ActiveSkins() const {
    std::set<std::string> active;
    for (const auto& skin : _node->Find("Body")->children())
      if (skin->activeSelf()) active.insert(skin->name());
    return active;
  }
  // Rerolls with new seeds until the character is of that sex.
  void WearRandomSkinOf(SexType sex) {
    // Does nothing if the sex already fits. There is no upper limit: the loop ends only when a
    // draw gives the wanted sex, so asking for a sex that is never drawn would hang the test.
    for (uint32_t seed = 2; _view->Sex() != sex; ++seed) {
      engine::Random::Seed(seed);
      _view->RandomizeSkin();
    }
  }
  const std::vector<std::string>& Warnings() const { return _log.warnings; }

  // Declared before the world, so the content root is set while the world is built and stays set
  // until the world is gone.
  testing_support::ScopedContentRoot _contentRoot{GYMKEEPER_TEST_FIXTURES_DIR};
  testing_support::TestWorld _world;
  testing_support::LogCapture _log;
  Quarnel::Utils::KNavMeshAvoidance* _avoidance = nullptr;
  engine::Node* _node = nullptr;
  UnitView* _view = nullptr;
};

struct ClipCase {
  const char* what;
  std::function<void(UnitView&)> play;
  const char* state;
  float carryWeight;  // the carry layer starts each case at 0.5: that value means "left alone"
};

// Idle and Walk with a count set the layer to 1 for one or more towels and to 0 for none, and
// Workout sets it to 0. Idle without a count, Utility and Reception don't touch it.
TEST_F(UnitViewTest, PlaysTheNamedStateAndHoldsTheCarryLayerOnlyWhileCarrying) {
  const ClipCase cases[] = {
      {"idle empty-handed", [](UnitView& v) { v.Idle(0); }, "Idle", 0.0f},
      {"idle with one towel", [](UnitView& v) { v.Idle(1); }, "Idle", 1.0f},
      {"walk with three towels", [](UnitView& v) { v.Walk(3); }, "Walk", 1.0f},
      {"walk empty-handed", [](UnitView& v) { v.Walk(0); }, "Walk", 0.0f},
      {"plain idle", [](UnitView& v) { v.Idle(); }, "Idle", 0.5f},
      {"bench first clip", [](UnitView& v) { v.Workout(MachineType::Bench, false); }, "Bench", 0.0f},
      {"bench replay", [](UnitView& v) { v.Workout(MachineType::Bench, true); }, "BenchPress", 0.0f},
      {"leg press replay", [](UnitView& v) { v.Workout(MachineType::LegPress, true); }, "LegPressLoop", 0.0f},
      {"WC", [](UnitView& v) { v.Utility(PostWorkoutRoomType::WC); }, "Sit", 0.5f},
      {"dressing room", [](UnitView& v) { v.Utility(PostWorkoutRoomType::Dress); }, "Dress", 0.5f},
      {"reception", [](UnitView& v) { v.Reception(); }, "Reception", 0.5f},
  };
  for (const ClipCase& c : cases) {
    // All cases share one view, so without this reset a case would inherit the weight of the one
    // before it, and "left alone" could not be told from "set".
    _view->Animator()->SetLayerWeight(UnitView::kCarryLayer, 0.5f);
    c.play(*_view);
    EXPECT_EQ(_view->Animator()->CurrentStateName(UnitView::kBodyLayer), c.state) << c.what;
    EXPECT_FLOAT_EQ(_view->Animator()->GetLayerWeight(UnitView::kCarryLayer), c.carryWeight) << c.what;
  }
}

// Comparing the whole set checks two things: no fourth clip turns up, and none of the three is
// missing. With even odds, 60 draws would miss a given clip with a chance of (2/3)^60, which is
// next to nothing, and the fixed seed makes the result repeatable.
TEST_F(UnitViewTest, FreestylePicksOneOfItsThreeClipsWhateverTheReplayFlag) {
  engine::Random::Seed(3);
  std::set<std::string> played;
  for (int i = 0; i < 60; ++i) {
    _view->Workout(MachineType::Freestyle, i % 2 == 0);
    played.insert(_view->Animator()->CurrentStateName());
  }
  EXPECT_EQ(played, (std::set<std::string>{"BicycleCrunch", "Burpee", "Pistol"}));
}

TEST_F(UnitViewTest, TriggerTakesTheMachineLoopToItsExit) {
  _view->Workout(MachineType::Bench, true);
  _view->PlayTriggerAnim(MachineType::Freestyle);  // no exit clip: sets nothing
  // A trigger is acted on during the animator's update, so a frame must pass before the state is
  // read. The machine without an exit clip comes first, while a stray trigger would still show as
  // a departure from BenchPress.
  _world.engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(_view->Animator()->CurrentStateName(), "BenchPress");
  _view->PlayTriggerAnim(MachineType::Bench);
  _world.engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(_view->Animator()->CurrentStateName(), "BenchExit");
}

TEST_F(UnitViewTest, UnknownMachineOrRoomWarnsAndPlaysNothing) {
  // Walking with two towels raises the carry layer to 1, so the 0 checked below can only come from
  // the failed workout call.
  _view->Walk(2);
  _view->Workout(MachineType::None, false);
  _view->Utility(PostWorkoutRoomType::None);
  EXPECT_EQ(_view->Animator()->CurrentStateName(), "Walk");
  EXPECT_FLOAT_EQ(_view->Animator()->GetLayerWeight(UnitView::kCarryLayer), 0.0f)
      << "the workout drops the stack first";
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{"Machine Type invalid!!", "Post Workout Room Type invalid!!"}));
}

// Taking Muscular, Office and Naked out of the male table leaves Fat and Skinny, and taking Office
// out of the female one leaves Skinny. Those three names are the full expected set over the 40
// seeds.
TEST_F(UnitViewTest, RandomSkinIsAnOrdinarySkinOfTheChosenSexWithItsOwnAnimator) {
  std::set<std::string> worn;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    _view->RandomizeSkin();
    ASSERT_NE(_view->CurSkin(), nullptr);
    const std::string name = _view->CurSkin()->name();
    worn.insert(name);
    EXPECT_EQ(ActiveSkins(), std::set<std::string>{name}) << "only the worn skin shows";
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the name begins with the prefix.
    EXPECT_EQ(name.rfind(_view->Sex() == SexType::Male ? "Male_" : "Female_", 0), 0u) << name;
    EXPECT_EQ(_view->Animator(), _view->CurSkin()->GetComponent<engine::Animator>()) << name;
  }
  EXPECT_EQ(worn, (std::set<std::string>{"Male_Fat", "Male_Skinny", "Female_Skinny"}))
      << "Muscular, Office and Naked are never a random pick";
  const auto* male = _view->GetListSkinsToRandomize(SexType::Male);
  ASSERT_NE(male, nullptr);
  EXPECT_EQ(*male, (std::vector<engine::Node*>{Skin("Male_Fat"), Skin("Male_Skinny")})) << "in table order";
  EXPECT_EQ(_view->GetListSkinsToRandomize(SexType::None), nullptr);
  EXPECT_TRUE(Warnings().empty());
}

// The effect rests at (0, 1, 0). Office ignores its offset of 5 along z, Muscular adds 0.5 to the
// height and gives 1.5, and Fat returns the effect to rest although it is passed the same offset.
TEST_F(UnitViewTest, ChangeSkinMovesTheEffectOnlyForMuscular) {
  WearRandomSkinOf(SexType::Male);
  engine::Node* effect = _node->Find("Effect");
  ASSERT_FALSE(_view->MuscularVFX()->isPlaying());
  _view->ChangeSkin(SkinType::Office, {0, 0, 5});
  EXPECT_TRUE(_view->MuscularVFX()->isPlaying()) << "Office plays the effect too";
  EXPECT_EQ(ActiveSkins(), std::set<std::string>{"Male_Office"});
  EXPECT_EQ(_view->Animator(), Skin("Male_Office")->GetComponent<engine::Animator>());
  EXPECT_EQ(effect->localPosition(), glm::vec3(0, 1, 0));
  EXPECT_FALSE(_view->isTransformed);

  _view->ChangeSkin(SkinType::Muscular, {0, 0.5f, 0});
  EXPECT_EQ(effect->localPosition(), glm::vec3(0, 1.5f, 0));
  EXPECT_TRUE(_view->isTransformed);
  // Stopped by hand, so that the check after the next change shows whether Fat started the effect
  // again.
  _view->MuscularVFX()->Stop(true);
  _view->ChangeSkin(SkinType::Fat, {0, 0.5f, 0});
  EXPECT_FALSE(_view->MuscularVFX()->isPlaying());
  EXPECT_EQ(effect->localPosition(), glm::vec3(0, 1, 0)) << "any other skin puts the effect back";
  EXPECT_EQ(ActiveSkins(), std::set<std::string>{"Male_Fat"});
  EXPECT_TRUE(Warnings().empty());
}

// The female table has Office but not Fat, so the first change succeeds and the second must fail
// before it takes off the skin or swaps the animator.
TEST_F(UnitViewTest, ChangeSkinToOneTheSexLacksWarnsAndKeepsTheSkinWorn) {
  WearRandomSkinOf(SexType::Female);
  _view->ChangeSkin(SkinType::Office, {});
  _view->ChangeSkin(SkinType::Fat, {});
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Skin not found with key: Fat"});
  EXPECT_EQ(ActiveSkins(), std::set<std::string>{"Female_Office"});
  EXPECT_EQ(_view->Animator(), Skin("Female_Office")->GetComponent<engine::Animator>());
}

// Hiding and disabling both take the agent out of the list, and showing the character again puts
// it back once, not twice.
TEST_F(UnitViewTest, AgentTakesPartInCrowdAvoidanceWhileTheViewIsEnabled) {
  using Agents = std::vector<engine::NavMeshAgent*>;
  ASSERT_EQ(Quarnel::Utils::KNavMeshAvoidance::Api, _avoidance);
  EXPECT_EQ(_avoidance->agents(), Agents{_view->NavMeshAgent()});
  _view->Hide();
  EXPECT_TRUE(_avoidance->agents().empty());
  _view->Unhide();
  EXPECT_EQ(_avoidance->agents(), Agents{_view->NavMeshAgent()});
  _view->SetEnabled(false);
  EXPECT_TRUE(_avoidance->agents().empty());
}

}  // namespace
