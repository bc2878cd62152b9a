/*
 * Takes an area from waiting for the player's level, through being for sale, to bought, and checks
 * what each step changes: state, cash, stored keys, label, floor, walls and navmesh. Each test
 * seeds PlayerPrefs before Boot, then acts through the manager's level event or by standing on the
 * purchase spot. The helpers read their answers from the scene, not from the area's model. The
 * last test reloads the game halfway through a payment, so the remainder has to come from the
 * store.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/places/areas/AreaController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/HotelWallView.h"
#include "game/places/items/ConstructionItemView.h"
#include "support/PlacesGymFixture.h"

namespace {

using engine::PlayerPrefs;
using testing_support::PlacesGym;

constexpr char kWaitForLevel[] = "Game.Level.Area.AreaState.AreaWaitForLevelState";
constexpr char kReady[] = "Game.Level.Area.AreaState.AreaReadyToPurchaseState";
constexpr char kPurchased[] = "Game.Level.Area.AreaState.AreaPurchasedState";

struct NoticeSpy {
  int calls = 0;
  glm::vec3 position{0.0f};
  int lvl = 0;
  void OnNotice(glm::vec3 at, int needed) {
    ++calls;
    position = at;
    lvl = needed;
  }
};

// Reads activeInHierarchy, so a wall also counts as down when a parent node is switched off. The
// first wall toward the area decides.
bool WallUp(Game::AreaController& area, int towardArea) {
  for (Game::HotelWallView* wall : area.View().HidingWallsViews())
    if (wall->HideOnArea() == towardArea) return wall->node().activeInHierarchy();
  // The false returned here would satisfy an EXPECT_FALSE, so the missing wall is reported as a
  // failure of its own.
  ADD_FAILURE() << "area " << area.Number() << " has no wall toward area " << towardArea;
  return false;
}

// The floor's look for each player level is one mesh; -1 when none shows.
int FloorLook(Game::AreaController& area) {
  auto* floor = area.View().node().Find("Floor")->GetComponent<Game::ConstructionItemView>();
  for (size_t i = 0; i < floor->Meshes().size(); ++i)
    if (floor->Meshes()[i]->activeSelf()) return static_cast<int>(i);
  return -1;
}

// Whether a walker from the middle of one area reaches the middle of the other on the gym's navmesh.
bool Walkable(PlacesGym& gym, Game::AreaController& from, Game::AreaController& to) {
  engine::Scene& scene = gym.game.engine().sceneManager().GetSceneByBuildIndex(2);
  engine::Node* walker = scene.CreateRoot("Walker");
  walker->SetPosition(from.View().node().position());
  auto* agent = walker->AddComponent<engine::NavMeshAgent>();
  const glm::vec3 goal = to.View().node().position();
  // A path alone is not enough: it must be complete, and the agent's destination must still lie
  // within 0.1 of the point asked for, so a goal shifted to some reachable spot nearby counts as
  // not reached.
  const bool reached = agent->SetDestination(goal) &&
                       agent->pathStatus() == engine::NavMeshPathStatus::PathComplete &&
                       glm::length(agent->destination() - goal) < 0.1f;
  gym.game.engine().Destroy(walker);
  return reached;
}

// Area 2 costs 100 and needs level 2; the player starts at level 1 with 500 cash. So the first
// visit to the spot may only raise notices, and the purchase after the level-up has to end at 500
// - 100 = 400.
TEST(Area, WaitsForTheLevelThenIsPaidAndOpensTheWallsBetweenBoughtAreas) {
  PlacesGym gym;
  PlayerPrefs::SetInt("HotelLvl2", 1);
  PlayerPrefs::SetString("model", R"({"Cash":500,"Hotel":2})");
  gym.Boot();
  Game::AreaController& first = gym.Area(1);
  Game::AreaController& second = gym.Area(2);
  Game::EntityHudView& label = *second.View().HudView();

  EXPECT_EQ(PlacesGym::StateOf(first), kPurchased) << "area 1 is bought from the start";
  EXPECT_EQ(FloorLook(first), 0);
  EXPECT_TRUE(WallUp(first, 2));
  ASSERT_EQ(PlacesGym::StateOf(second), kWaitForLevel);
  EXPECT_EQ(FloorLook(second), -1);
  EXPECT_EQ(label.Info(), "Level 2");
  EXPECT_EQ(label.Price(), "");
  EXPECT_TRUE(second.View().node().Find("Label/Hud/Body")->activeSelf()) << "one level short: shown";
  EXPECT_FALSE(Walkable(gym, first, second)) << "no way into an area that is not bought";

  // On the locked spot: the level notice, and no cash taken.
  NoticeSpy notice;
  gym.game.Manager().ON_NOTIFICATION_NEED_LVL.Add(
      Game::Delegate<glm::vec3, int>::Of<&NoticeSpy::OnNotice>(&notice));
  gym.game.StandOn(second.ItemBuyUpdate(), 3);
  EXPECT_EQ(notice.calls, 3);
  EXPECT_EQ(notice.lvl, 2);
  EXPECT_EQ(notice.position, second.ItemBuyUpdate().node().position());
  EXPECT_EQ(gym.game.Manager().Model.Cash, 500);
  EXPECT_TRUE(gym.game.Registered(second.ItemBuyUpdate()));

  // The level is saved before it is announced, so a listener that reads the model finds 2 as well.
  gym.game.Manager().Model.SaveLvl(2);
  gym.game.Manager().FireLevelChanged(2);
  ASSERT_EQ(PlacesGym::StateOf(second), kReady);
  EXPECT_EQ(label.Info(), "New Area");
  EXPECT_EQ(label.Price(), "<sprite=\"CashIcon\" index=0> 100");
  EXPECT_EQ(FloorLook(first), 1) << "bought areas follow the level";

  // 100 at the default rates (5 a step at least, a second for the whole price) takes several steps.
  gym.game.StandOn(second.ItemBuyUpdate());
  // One step pays only a part, which is kept in the store under PricePaidHotel2Area2 until the
  // purchase is complete and the key is removed.
  EXPECT_EQ(PlacesGym::StateOf(second), kReady);
  EXPECT_LT(gym.game.Manager().Model.Cash, 500);
  EXPECT_GT(PlayerPrefs::GetInt("PricePaidHotel2Area2"), 0);
  gym.game.StandOnUntil(second.ItemBuyUpdate(), 200, [&] { return PlacesGym::StateOf(second) != kReady; });

  ASSERT_EQ(PlacesGym::StateOf(second), kPurchased);
  ASSERT_NE(second.View().PurchaseVFX(), nullptr);
  EXPECT_TRUE(second.View().PurchaseVFX()->isPlaying()) << "the purchase pops";
  EXPECT_FALSE(first.View().PurchaseVFX()->isPlaying());
  EXPECT_EQ(gym.game.Manager().Model.Cash, 400) << "the last step takes only what is still owed";
  EXPECT_EQ(PlayerPrefs::GetInt("IsPurchasedHotel2Area2"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("PricePaidHotel2Area2"));
  EXPECT_FALSE(gym.game.Registered(second.ItemBuyUpdate()));
  EXPECT_FALSE(label.node().activeSelf());
  EXPECT_EQ(FloorLook(second), 1);
  EXPECT_FALSE(WallUp(first, 2)) << "the wall in area 1 toward area 2 goes";
  EXPECT_FALSE(WallUp(second, 1)) << "and so does its twin in area 2";
  // The walls are down at once, but the navmesh is asked only after a frame has run.
  gym.game.RunFrames(1);
  EXPECT_TRUE(Walkable(gym, first, second)) << "the navmesh opens with the walls";
  EXPECT_TRUE(gym.game.Logged("Error. Area 7 not found"));
  EXPECT_TRUE(WallUp(second, 7)) << "a wall toward an area the gym does not have stays up";
}

TEST(Area, LabelShowsOnlyOnceThePlayerIsOneLevelShort) {
  PlacesGym gym;
  PlayerPrefs::SetInt("HotelLvl2", -1);
  gym.Boot();
  Game::AreaController& second = gym.Area(2);
  engine::Node& body = *second.View().node().Find("Label/Hud/Body");
  EXPECT_FALSE(body.activeSelf()) << "two levels short";
  // Level 1 is one short of the 2 that area 2 needs: the label appears, while the state stays at
  // waiting.
  gym.game.Manager().FireLevelChanged(1);
  EXPECT_TRUE(body.activeSelf());
  EXPECT_EQ(PlacesGym::StateOf(second), kWaitForLevel);
}

TEST(Area, RestartInTheMiddleOfAPaymentAsksOnlyForTheRest) {
  PlacesGym gym;
  PlayerPrefs::SetInt("HotelLvl2", 2);
  PlayerPrefs::SetString("model", R"({"Cash":500,"Hotel":2})");
  gym.Boot();
  gym.game.StandOn(gym.Area(2).ItemBuyUpdate(), 3);
  const int paid = 500 - gym.game.Manager().Model.Cash;
  // The payment has to be truly halfway: with nothing or all of it paid, the reload would prove
  // nothing about a remainder.
  ASSERT_GT(paid, 0);
  ASSERT_LT(paid, 100);

  gym.game.Find<Game::GameStartBehaviour>()->Reload();
  gym.game.RunFrames(3);
  Game::AreaController& second = gym.Area(2);
  EXPECT_EQ(PlacesGym::StateOf(second), kReady);
  // With 15 paid, for example, the price would now be 85 and the cash 485, and paying the rest
  // ends at 400.
  EXPECT_EQ(second.Model().PricePurchase, 100 - paid);
  EXPECT_EQ(second.View().HudView()->Price(), "<sprite=\"CashIcon\" index=0> " + std::to_string(100 - paid));
  EXPECT_EQ(gym.game.Manager().Model.Cash, 500 - paid) << "what was paid stays paid";

  gym.game.StandOnUntil(second.ItemBuyUpdate(), 200, [&] { return PlacesGym::StateOf(second) != kReady; });
  EXPECT_EQ(PlacesGym::StateOf(second), kPurchased);
  EXPECT_EQ(gym.game.Manager().Model.Cash, 400) << "the whole purchase cost its price once";
}

}  // namespace
