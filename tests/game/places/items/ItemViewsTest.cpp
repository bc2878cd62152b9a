/*
 * Builds small node trees from JSON and checks what the item view components do to them: which
 * nodes are active, how they turn and how they scale. FiveLooks, Machine and Cabin return the
 * JSON, and the fixture's Build turns it into live nodes in the scene shared by the whole test. A
 * test then calls the view or changes the model behind it and reads the nodes back. Frames are run
 * only where an effect takes time, so a check that follows a call directly also shows that the
 * call acts at once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/NodeTreeBuilder.h"
#include "engine/scene/Rotation.h"
#include "engine/ui/Image.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemComponents.h"
#include "game/places/items/ItemFillBarView.h"
#include "game/places/items/ItemRoomController.h"
#include "game/places/items/ItemUpgradeView.h"
#include "game/places/items/ItemView.h"
#include "support/TestWorld.h"

namespace Game {
namespace {

using nlohmann::json;

// Seconds per frame, so 50 frames make one second. The frame counts in the timed tests are worked
// out from this step and have to change with it.
constexpr float kDt = 0.02f;

// Five looks of one construction, named Look0..Look4.
json FiveLooks(const std::string& name) {
  json looks = json::array();
  // The references keep the order of the children, so mesh index i is child i. Shown relies on
  // this when it reads the children instead of the component's meshes. They are relative to the
  // node itself, which lets Available and Used both have a Look0.
  json refs = json::array();
  for (int i = 0; i < 5; ++i) {
    looks.push_back({{"name", "Look" + std::to_string(i)}});
    refs.push_back("./Look" + std::to_string(i));
  }
  return {{"name", name},
          {"components", {{{"type", "ConstructionItemView"}, {"_meshes", refs}}}},
          {"children", looks}};
}

// A machine: a fill bar, a clean and a used look, level decorations.
json Machine() {
  // Both decorations start inactive, so finding one active proves that an upgrade call did it. A
  // reference ending in "#Name" means the component of that type on the node; one without it means
  // the node.
  return {{"name", "Machine"},
          {"components",
           {{{"type", "ItemReusableView"},
             {"_type", "Clean"},
             {"_machineType", "Bench"},
             {"_fillBar", "./Bar#FillBarView"},
             {"_available", "./Available#ConstructionItemView"},
             {"_used", "./Used#ConstructionItemView"}},
            {{"type", "ItemUpgradeView"}, {"_level2Upgrade", "./Level2"}, {"_level3Upgrade", "./Level3"}}}},
          {"children",
           {{{"name", "Bar"},
             {"components",
              {{{"type", "FillBarView"},
                {"_holder", "./Holder"},
                {"_marker", "./Marker"},
                {"_fillImage", "./Fill#Image"}}}},
             {"children",
              {{{"name", "Holder"}},
               {{"name", "Marker"}},
               {{"name", "Fill"}, {"components", {{{"type", "Image"}}}}}}}},
            FiveLooks("Available"),
            FiveLooks("Used"),
            {{"name", "Level2"}, {"active", false}},
            {{"name", "Level3"}, {"active", false}}}}};
}

// A cabin of the given kind with a towel and a steam effect.
json Cabin(const std::string& name, const std::string& kind) {
  // The towel starts inactive and the steam loops: a visible towel comes from ShowTowel, and steam
  // that has stopped was stopped by a call rather than by running out.
  return {{"name", name},
          {"components",
           {{{"type", "ItemAimView"},
             {"_type", "Cabine"},
             {"_postWorkoutRoomType", kind},
             {"_aimTransform", "./Aim"},
             {"_customerPosition", "./Aim"},
             {"_towel", "./Towel"},
             {"_usedVFX", "./Steam#ParticleEffect"}}}},
          {"children",
           {{{"name", "Aim"}, {"position", {1, 2, 3}}},
            {{"name", "Towel"}, {"active", false}},
            {{"name", "Steam"}, {"components", {{{"type", "ParticleEffect"}, {"loop", true}}}}}}}};
}

class ItemViewsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The JSON names component types by string, so both sets have to be registered before the
    // first Build.
    engine::RegisterEngineComponents();
    RegisterItemComponents();
  }

  // Builds the nodes as the scene loader would and puts them in a loaded scene; one frame starts them.
  engine::Node& Build(const json& node) {
    engine::NodeTreeBuilder builder("items-test");
    builder.BuildScene({{"nodes", {node}}});
    // References are resolved only once the whole tree exists, because a parent's component names
    // children that come after it in the JSON.
    builder.ResolveReferences();
    engine::Node* root = nullptr;
    // The scene takes ownership of each root, and the plain pointer is kept for the caller. One
    // node goes in, so there is one root to return.
    for (auto& built : builder.TakeRoots()) root = scene.AddRoot(std::move(built));
    world.engine.Frame(kDt);
    return *root;
  }

  // Reads each child's own flag, not whether its parents are active, so the result tells only what
  // the construction did to its looks.
  static std::vector<bool> Shown(const engine::Node& construction) {
    std::vector<bool> shown;
    for (const auto& look : construction.children()) shown.push_back(look->activeSelf());
    return shown;
  }

  testing_support::TestWorld world;
  // Has to stay below world: members are initialized in declaration order, and this one calls into
  // world.
  engine::Scene& scene = world.LoadEmpty();
};

// The index call takes a position from 0 and shows nothing when it is out of range. The level call
// counts from 1 and is held at the top: level 1 shows look 0, level 7 would be look 6 and stays at
// look 4, while level 0 and below show nothing.
TEST_F(ItemViewsTest, ConstructionShowsAtMostOneLookByIndexOrLevel) {
  engine::Node& node = Build(FiveLooks("Walls"));
  auto* walls = node.GetComponent<ConstructionItemView>();
  ASSERT_EQ(walls->Meshes().size(), 5u);
  const std::vector<bool> none(5, false);
  struct Case {
    const char* call;
    int value;
    std::vector<bool> shown;
  };
  for (const Case& c : std::vector<Case>{
           {"index", 2, {false, false, true, false, false}},
           {"index", 5, none},
           {"index", -1, none},
           {"lvl", 1, {true, false, false, false, false}},
           {"lvl", 5, {false, false, false, false, true}},
           {"lvl", 7, {false, false, false, false, true}},  // past the last look keeps the last
           {"lvl", 0, none},
           {"lvl", -3, none},
       }) {
    // Look 0 is put up before each case, so a case that expects none proves that the call hid it,
    // and a case that expects a later look proves that the old one went.
    walls->MeshesVisibilityIndex(0);
    // The call is a plain char pointer; wrapping it in std::string makes == compare the text
    // instead of the addresses.
    if (std::string(c.call) == "index") {
      walls->MeshesVisibilityIndex(c.value);
    } else {
      walls->MeshesVisibilityLvl(c.value);
    }
    EXPECT_EQ(Shown(node), c.shown) << c.call << " " << c.value;
  }
  walls->HideAllMeshes();
  EXPECT_EQ(Shown(node), none);
}

// The bar shows the share of work left, Duration / DurationNominal: 1 of 4 seconds left gives
// 0.25. At zero the holder and the marker are switched off as well.
TEST_F(ItemViewsTest, FillBarShowsWhileWorkRemainsAndEmptiesAsItProceeds) {
  engine::Node& node = Build(Machine());
  auto* view = node.GetComponent<ItemReusableView>();
  EXPECT_EQ(view->Type(), ItemType::Clean);
  EXPECT_EQ(view->MachineType(), MachineType::Bench);
  ItemRoomController item(&node, 0.75f, ItemType::Clean, view, 2);
  engine::Node& holder = *node.Find("Bar/Holder");
  engine::Node& marker = *node.Find("Bar/Marker");
  auto* fill = node.Find("Bar/Fill")->GetComponent<engine::ui::Image>();
  // Binding draws at once: no work yet, no bar.
  EXPECT_FALSE(holder.activeSelf());

  struct Step {
    float duration;
    bool shown;
    float fill;
  };
  item.Model().DurationNominal = 4.0f;
  for (const Step& step : std::vector<Step>{{4.0f, true, 1.0f}, {1.0f, true, 0.25f}, {0.0f, false, 0.0f}}) {
    item.Model().Duration = step.duration;
    // Changing the fields draws nothing by itself; the view redraws inside SetChanged. No frame
    // runs before the checks, so they would fail if the redraw waited for one.
    item.Model().SetChanged();
    EXPECT_EQ(holder.activeSelf(), step.shown) << step.duration;
    EXPECT_EQ(marker.activeSelf(), step.shown) << step.duration;
    EXPECT_FLOAT_EQ(fill->fillAmount(), step.fill) << step.duration;
  }
}

TEST_F(ItemViewsTest, FillBarTurnsTowardTheMainCamera) {
  engine::Node& cameraNode = Build({{"name", "Camera"}, {"position", {0, 0, -10}}});
  // The camera becomes the main one before the machine is built, so the bar has something to face
  // from its first frame.
  cameraNode.AddComponent<engine::Camera>()->isMainCamera = true;
  engine::Node& node = Build(Machine());
  engine::Node& bar = *node.Find("Bar");
  // Both vectors have length one, so their dot product is the cosine of the angle left to turn: 1
  // faces the camera, and 0.999 is about 2.6 degrees off.
  const glm::vec3 toCamera = glm::normalize(cameraNode.position() - bar.position());
  const float before = glm::dot(bar.forward(), toCamera);
  world.engine.Frame(kDt);
  const float afterOne = glm::dot(bar.forward(), toCamera);
  // The turn is eased (a share per frame), not a snap; after a second it faces the camera.
  EXPECT_GT(afterOne, before);
  EXPECT_LT(afterOne, 0.999f);
  world.engine.RunFrames(50, kDt);
  EXPECT_GT(glm::dot(bar.forward(), toCamera), 0.999f);
}

// A bar at rest is left alone; whatever moves afterwards (the camera, the machine, the bar itself) must
// turn it exactly as a bar turned on every frame would be turned. The shadow is such a bar, turned by
// hand beside the real one.
TEST_F(ItemViewsTest, FillBarTurnsToTheBitAsIfTurnedEveryFrame) {
  engine::Node& cameraNode = Build({{"name", "Camera"}, {"position", {3, 2, -10}}});
  cameraNode.AddComponent<engine::Camera>()->isMainCamera = true;
  engine::Node& machine = Build(Machine());
  engine::Node& bar = *machine.Find("Bar");
  // The shadow is a child of the machine at the same place as the bar. Turning or moving the
  // machine therefore reaches both alike, and their local rotations can be compared directly.
  engine::Node& shadow = *machine.CreateChild("Shadow");
  // The bar may already have turned during the frame that Build runs, so the shadow starts from
  // where the bar is now; a different start would show in the comparison.
  shadow.SetLocalRotation(bar.localRotation());
  // Compares bytes because == on floats takes 0 and -0 as equal, and the test asks for the same
  // bits.
  const auto sameBits = [](const glm::quat& a, const glm::quat& b) {
    return std::memcmp(&a, &b, sizeof(glm::quat)) == 0;
  };
  const auto frames = [&](int count, const char* phase) {
    for (int i = 0; i < count; ++i) {
      // The bar turns inside the frame and the shadow repeats the step afterwards, with the camera
      // and the machine still where the bar saw them.
      world.engine.Frame(kDt);
      const glm::vec3 toCamera = cameraNode.position() - shadow.position();
      // Takes a share of the remaining turn, at most all of it. The steps have to match the view's
      // own: a form that is equal on paper can round differently and fail on the last bit.
      shadow.SetRotation(glm::slerp(shadow.rotation(), engine::LookRotation(toCamera),
                                    glm::clamp(kDt * ItemFillBarView::kTurnRate, 0.0f, 1.0f)));
      // ASSERT leaves only this lambda: a mismatch ends the phase at its first bad frame, and the
      // test goes on with the next phase.
      ASSERT_TRUE(sameBits(bar.localRotation(), shadow.localRotation())) << phase << ", frame " << i;
    }
  };

  frames(200, "camera still");
  // The bar has come to rest: a further frame leaves its rotation as it is.
  const glm::quat rested = bar.localRotation();
  frames(1, "at rest");
  EXPECT_TRUE(sameBits(bar.localRotation(), rested));

  for (int i = 0; i < 5; ++i) {
    // One frame per move gives the bar a new target on each of the five frames.
    cameraNode.SetPosition(cameraNode.position() + glm::vec3(0.5f, 0.0f, 0.0f));
    frames(1, "camera moving");
  }
  frames(200, "camera still again");
  // Nothing touches the bar here, yet its direction in the world changes with its parent, so a bar
  // at rest has to notice that too.
  machine.SetRotation(engine::LookRotation(glm::vec3(1.0f, 0.0f, 1.0f)));
  frames(50, "machine turned");
  const glm::quat knocked = engine::LookRotation(glm::vec3(0.0f, 0.0f, -1.0f));
  bar.SetLocalRotation(knocked);
  shadow.SetLocalRotation(knocked);
  frames(50, "bar turned by someone else");
  // A move changes no rotation at all, only the direction from the bar to the camera.
  machine.SetPosition(machine.position() + glm::vec3(0.0f, 0.0f, 2.0f));
  frames(50, "machine moved");
}

TEST_F(ItemViewsTest, CleanAndUsedLooksSwapAndTheDoorClosesTwoSecondsLater) {
  engine::Node& node = Build(Machine());
  auto* view = node.GetComponent<ItemReusableView>();
  // False picks the used looks and true the available ones, and the number is the look's index.
  // The other set is hidden completely.
  view->SetVisual(false, 3);
  EXPECT_EQ(Shown(*node.Find("Used")), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(Shown(*node.Find("Available")), std::vector<bool>(5, false));
  view->SetVisual(true, 1);
  EXPECT_EQ(Shown(*node.Find("Available")), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(Shown(*node.Find("Used")), std::vector<bool>(5, false));

  // The door angle is the turn of the look's parent node. Both parents turn together, whichever
  // set is showing.
  auto doorAngle = [&](const char* look) { return node.Find(look)->localEulerAngles().y; };
  view->OpenDoor();
  EXPECT_NEAR(doorAngle("Available"), 110.0f, 1e-3f);
  EXPECT_NEAR(doorAngle("Used"), 110.0f, 1e-3f);
  view->CloseDoorWithDelay();
  world.engine.RunFrames(95, kDt);  // 1.9 s
  EXPECT_NEAR(doorAngle("Available"), 110.0f, 1e-3f);
  // These make 101 frames, or 2.02 s, just past the delay.
  world.engine.RunFrames(6, kDt);
  EXPECT_NEAR(doorAngle("Available"), 0.0f, 1e-3f);
  EXPECT_NEAR(doorAngle("Used"), 0.0f, 1e-3f);

  // A close still waiting when the machine goes away reaches nothing.
  view->OpenDoor();
  view->CloseDoorWithDelay();
  // The view goes with its node, so neither may be used from here on. The 2.4 s that follow run
  // past the moment the close was due, and the test passes if nothing breaks.
  world.engine.Destroy(&node);
  world.engine.RunFrames(120, kDt);
}

TEST_F(ItemViewsTest, MachineDecorationsOnlyEverAppear) {
  engine::Node& node = Build(Machine());
  auto* upgrades = node.GetComponent<ItemUpgradeView>();
  auto shown = [&] {
    return std::vector<bool>{node.Find("Level2")->activeSelf(), node.Find("Level3")->activeSelf()};
  };
  // Only 1 and 2 mean anything to Upgrade: 1 shows Level2 and 2 shows Level3. Other numbers
  // neither show a decoration nor take one back.
  upgrades->Upgrade(0);
  upgrades->Upgrade(3);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
  upgrades->Upgrade(1);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false}));
  upgrades->Upgrade(2);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
  upgrades->Upgrade(0);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
  // A fresh machine is needed because the first one shows both decorations by now. Going straight
  // to level 3 does not bring Level2 along.
  engine::Node& other = Build(Machine());
  other.GetComponent<ItemUpgradeView>()->UpgradeToLevel3();
  EXPECT_FALSE(other.Find("Level2")->activeSelf());
  EXPECT_TRUE(other.Find("Level3")->activeSelf());
}

TEST_F(ItemViewsTest, CabinExtrasDependOnTheRoomKind) {
  struct Case {
    const char* kind;
    bool towel;
    bool steam;
  };
  for (const Case& c :
       std::vector<Case>{{"WC", false, false}, {"Shower", true, true}, {"Dress", false, true}}) {
    engine::Node& node = Build(Cabin(std::string("Cabin") + c.kind, c.kind));
    auto* cabin = node.GetComponent<ItemAimView>();
    const auto& steam = *node.Find("Steam")->GetComponent<engine::ParticleEffect>();
    EXPECT_EQ(cabin->AimPosition(), glm::vec3(1, 2, 3));
    // The calls are the same for each kind and the cabin decides what they do: only a shower shows
    // its towel, and a WC starts no steam.
    cabin->ShowTowel();
    cabin->RoomInitialize();
    EXPECT_EQ(node.Find("Towel")->activeSelf(), c.towel) << c.kind;
    EXPECT_EQ(steam.isPlaying(), c.steam) << c.kind;
    cabin->HideTowel();
    cabin->RoomExit();
    EXPECT_FALSE(node.Find("Towel")->activeSelf()) << c.kind;
    EXPECT_FALSE(steam.isPlaying()) << c.kind;
  }
}

TEST_F(ItemViewsTest, OnlyThePlayerSwellsAnItemView) {
  engine::Node& spot =
      Build({{"name", "Spot"}, {"components", {{{"type", "ItemView"}, {"_type", "BuyUpdate"}}}}});
  EXPECT_EQ(ItemView::PLAYER, engine::Layers::Player);
  spot.AddComponent<engine::TriggerVolume>()->size = glm::vec3(2.0f);
  auto walker = [&](const char* name, int32_t layer) {
    engine::Node* body = scene.CreateRoot(name);
    body->SetLayer(layer);
    body->SetPosition({6, 0, 0});
    body->AddComponent<engine::CharacterCollider>()->radius = 0.25f;
    return body;
  };
  engine::Node* customer = walker("Customer", engine::Layers::Default);
  engine::Node* player = walker("Player", engine::Layers::Player);
  // A frame with both walkers far outside makes the moves below count as entering the volume.
  world.engine.Frame(kDt);

  customer->SetPosition({0, 0, 0});
  // The customer gets as many frames as the player needs for the full swell, and the scale must
  // not move at all.
  world.engine.RunFrames(15, kDt);
  EXPECT_EQ(spot.localScale(), glm::vec3(1.0f));

  player->SetPosition({0.5f, 0, 0});
  // Five frames catch the swell on its way; after fifteen, 0.3 s, it has reached 1.2.
  world.engine.RunFrames(5, kDt);
  const float midway = spot.localScale().x;
  EXPECT_GT(midway, 1.0f);
  EXPECT_LT(midway, 1.2f);
  world.engine.RunFrames(10, kDt);
  EXPECT_NEAR(spot.localScale().x, 1.2f, 1e-5f);
  EXPECT_NEAR(spot.localScale().z, 1.2f, 1e-5f);

  // The customer is still standing inside, so the view shrinks because the player left and not
  // because the volume is empty.
  player->SetPosition({6, 0, 0});
  world.engine.RunFrames(15, kDt);
  EXPECT_NEAR(spot.localScale().x, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace Game
