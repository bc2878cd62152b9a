/*
 * Plays customers, cabins, queues and purchases of the post-workout rooms through a booted gym
 * scene and checks what the controllers, the scene nodes and the store show afterwards. Stored
 * purchases are written first, then Boot loads the level, and the checks read the rooms through
 * the harness's manager. Some tests let frames run so that customers really walk; others fire a
 * cabin's events directly and look at the result in the same frame. Restart loads the level again
 * from the store, which separates what is saved from what lives only in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Node.h"
#include "engine/store/PlayerPrefs.h"
#include "game/characters/customer/PostWorkoutRoomChoice.h"
#include "game/characters/customer/UnitController.h"
#include "game/characters/customer/states/UnitIdleState.h"
#include "game/characters/customer/states/UnitInToiletCabineState.h"
#include "game/characters/customer/states/UnitWalkState.h"
#include "game/characters/customer/states/UnitWalkToRemoveState.h"
#include "game/characters/customer/states/UnitWalkToRoomState.h"
#include "game/characters/customer/states/UnitWalkToToiletState.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/characters/unit/UnitView.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/GameView.h"
#include "game/flow/StateDump.h"
#include "game/framework/Context.h"
#include "game/places/areas/AreaController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/HotelWallView.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemToiletController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/ToiletView.h"
#include "game/places/toilets/states/ToiletHiddenState.h"
#include "game/places/toilets/states/ToiletPurchasedState.h"
#include "game/places/toilets/states/ToiletReadyToPurchaseState.h"
#include "game/ui/ComponentPoolFactory.h"
#include "support/GameHarness.h"

namespace {

using namespace Game;
using namespace Game::Level::Unit::UnitState;
using namespace Game::Level::Toilet::ToiletState;
using engine::PlayerPrefs;
using testing_support::In;

// Gym 2 of toilet_gym.json: areas 1 (bought from the start), 2 and 3; a curl room in area 1; a WC with two
// cabins and a queue of three in area 1 (Hotel2Room1), a shower with one cabin and a queue of one in area
// 2 (Hotel2Room2), and a second WC with one cabin and no queue in area 1 (Hotel2Room3). Each costs 10 and
// gives 3 progress; a cabin serves the configured three visits before it needs a towel. There is no
// reception: the tests make their customers from the pool and send them on.
class ToiletTest : public ::testing::Test {
 protected:
  // Boot compares this with the loaded config, because loops up to kVisitsMax and sums such as 3 *
  // 6 in the tests hold only for this limit.
  static constexpr int kVisitsMax = 3;

  ToiletTest() : game(Gym()) {}
  // The body runs before the members are destroyed, so each customer is disposed of while the game
  // it belongs to still exists.
  ~ToiletTest() override {
    for (auto& customer : customers) customer->Dispose();
  }

  static testing_support::GameHarness::Options Gym() {
    testing_support::GameHarness::Options options;
    options.scenes = std::vector<std::string>{"scenes/main.json", "scenes/loader.json",
                                              GYMKEEPER_TEST_FIXTURES_DIR "/scenes/toilet_gym.json"};
    return options;
  }

  // Stores the flag under the id, for example IsPurchasedHotel2Room1. It is called before Boot, so
  // that the level start already finds the room or area bought.
  static void Bought(const std::string& id) { PlayerPrefs::SetInt("IsPurchased" + id, 1); }

  // Logged exceptions are turned into test failures here, since a level that started with one
  // could still pass single checks. The room count is asserted because Wc, Shower and SecondWc
  // index the list without checking it.
  void Boot() {
    ASSERT_EQ(GameConfig::Load().ToiletVisitsCountMax, kVisitsMax);
    game.Boot();
    game.RunFrames(3);
    for (const auto& line : game.LogLines(engine::LogType::Exception)) ADD_FAILURE() << line;
    ASSERT_EQ(game.Manager().Toilets.size(), 3u);
  }
  // A new visit of the gym from what is stored, as choosing the gym again does.
  void Restart() {
    // Customers go first, as they hold views and a context of the level that is about to be
    // replaced. Cabins and nodes have to be looked up again after this call, as the tests do.
    for (auto& customer : customers) customer->Dispose();
    customers.clear();
    game.Find<GameStartBehaviour>()->Reload();
    game.RunFrames(3);
    ASSERT_EQ(game.Manager().Toilets.size(), 3u);
  }

  CameraController& Camera() const { return *game.RootContext().Get<GameView>()->CameraController; }
  // The three accessors rely on the order of the list: index 0 is Hotel2Room1, 1 is Hotel2Room2
  // and 2 is Hotel2Room3.
  ToiletController& Wc() const { return *game.Manager().Toilets[0]; }
  ToiletController& Shower() const { return *game.Manager().Toilets[1]; }
  ToiletController& SecondWc() const { return *game.Manager().Toilets[2]; }
  static ItemToiletController& Cabin(const ToiletController& toilet, size_t i) {
    return *toilet.CabinesMap()[i].first;
  }
  // The door's position is read from the yaw of the available model, in degrees: above 100 counts
  // as open, and a door still on its way below that counts as shut.
  static bool DoorOpen(const ItemToiletController& cabin) {
    return cabin.View->Available()->node().localEulerAngles().y > 100.0f;
  }
  // Both halves are needed: a cabin that showed the used and the available model together would
  // pass a check of the used one alone. Only the first mesh of each is looked at.
  static bool ShowsUsedLook(const ItemToiletController& cabin) {
    return cabin.View->Used()->Meshes()[0]->activeSelf() &&
           !cabin.View->Available()->Meshes()[0]->activeSelf();
  }
  // A customer from the pool, standing at the spawn point.
  UnitController& NewCustomer() {
    auto* pool = game.NodeAt("Level/Pools/Customers").GetComponent<ComponentPoolFactory>();
    auto* view = pool->Get<UnitController::UnitView>();
    view->RandomizeSkin();
    view->node().SetPosition(game.NodeAt("Level/UnitSpawnPoint").position());
    // Each controller sits behind its own pointer, so the returned reference stays valid when
    // later customers make the vector grow.
    customers.push_back(std::make_unique<UnitController>(view, 0, &game.RootContext()));
    return *customers.back();
  }
  // A customer standing in a post-workout room's queue at place i, as one that found no free cabin.
  UnitController& Queued(ToiletController& toilet, size_t i) {
    UnitController& customer = NewCustomer();
    engine::Node* place = toilet.Line().PlaceUnitMap()[i].first;
    // The place is booked before the walk starts, and the place node is passed on as the walk's
    // target. The customer still needs time to arrive; a test that wants it standing has to run
    // the game first.
    toilet.Line().SetCustomer(place, &customer);
    customer.SwitchToState(std::make_unique<UnitWalkState>(place->position(), place));
    return customer;
  }
  // A customer's visit of a cabin seen from the room: taken, then left.
  static void Visit(ToiletController& toilet, ItemToiletController& cabin) {
    // Taking the cabin and leaving it happen without a frame in between, so whatever a test reads
    // next was done inside these two calls. No customer is involved.
    toilet.SetCabineFree(cabin, false);
    cabin.FireUnitLeftToiletCabine();
  }
  // Declared before the customers, so it is destroyed after them.
  testing_support::GameHarness game;
  std::vector<std::unique_ptr<UnitController>> customers;
};

TEST_F(ToiletTest, AWholeVisitFromTheWorkoutThroughACabinAndHome) {
  Bought("Hotel2Room1");
  Boot();
  ASSERT_TRUE(In<ToiletPurchasedState>(Wc()));
  UnitController& customer = NewCustomer();
  // The test assigns the room by hand before it starts the walk; from there on only running frames
  // move the customer along.
  game.Manager().CustomerRoomMap[&customer] = game.Manager().Rooms.front();
  customer.SwitchToState<UnitWalkToRoomState>();

  // The limit has to cover the walk to the room, the workout and the choice of a cabin.
  ASSERT_TRUE(game.RunUntil(15.0f, [&] { return In<UnitWalkToToiletState>(customer); }));
  ItemToiletController& cabin = Cabin(Wc(), 0);
  EXPECT_EQ(static_cast<UnitWalkToToiletState*>(customer.CurrentState())->Cabine(), &cabin);
  EXPECT_FALSE(Wc().IsCabineFree(cabin)) << "taken from the start of the walk";
  EXPECT_TRUE(Wc().IsCabineFree(Cabin(Wc(), 1)));
  // The flag remembers that the door was once open, because it is shut again by the time the loop
  // ends and a check made then would miss it.
  bool openedOnTheWay = false;
  ASSERT_TRUE(game.RunUntil(10.0f, [&] {
    openedOnTheWay = openedOnTheWay || (In<UnitWalkToToiletState>(customer) && DoorOpen(cabin));
    return In<UnitInToiletCabineState>(customer);
  }));
  EXPECT_TRUE(openedOnTheWay);
  EXPECT_FALSE(DoorOpen(cabin)) << "shut behind the customer";
  EXPECT_EQ(customer.View()->Animator()->CurrentStateName(), "Sit");

  // A little over a second is enough for the stay to end and the customer to be on its way out.
  game.RunSeconds(1.1f);
  EXPECT_TRUE(In<UnitWalkToRemoveState>(customer));
  EXPECT_TRUE(DoorOpen(cabin));
  // One visit of the WC earns 4. The sum is saved at once as text under the room's id, and the
  // visit count as an integer under the room's id and the cabin's index.
  EXPECT_EQ(Wc().Model().Cash, 4);
  EXPECT_EQ(PlayerPrefs::GetString("CashHotel2Room1"), "4");
  EXPECT_EQ(cabin.VisitsCount, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("VisitsCountHotel2Room1Cabine0"), 1);
  EXPECT_TRUE(Wc().IsCabineFree(cabin));
  // The door stays open behind the leaving customer and closes only after a while, hence the
  // second wait.
  game.RunSeconds(2.0f);
  EXPECT_FALSE(DoorOpen(cabin)) << "two seconds after the visit";
}

// Runs the same visit in both kinds of room and compares clip, skin and steam inside the cabin and
// again after it. The shower lies in area 2, so that area is stored as bought as well.
TEST_F(ToiletTest, ShowersUndressTheCustomerAndDressItForTheOfficeWhileAWcDoesNot) {
  Bought("Hotel2Area2");
  Bought("Hotel2Room1");
  Bought("Hotel2Room2");
  Boot();
  struct Case {
    const char* name;
    ToiletController* toilet;
    const char* clip;
    bool undresses;
  };
  for (const Case& c : {Case{"wc", &Wc(), "Sit", false}, Case{"shower", &Shower(), "Shower", true}}) {
    SCOPED_TRACE(c.name);
    UnitController& customer = NewCustomer();
    UnitController::UnitView& view = *customer.View();
    // Remembered before the visit, since in the WC the customer must still wear this same skin
    // during and after it.
    engine::Node* before = view.CurSkin();
    ItemToiletController& cabin = Cabin(*c.toilet, 0);
    // Starts at the walk to a given cabin, which skips the workout and the random choice of a
    // room.
    customer.SwitchToState(std::make_unique<UnitWalkToToiletState>(c.toilet, &cabin));
    ASSERT_TRUE(game.RunUntil(15.0f, [&] { return In<UnitInToiletCabineState>(customer); }));
    game.RunFrames(1);
    EXPECT_EQ(view.Animator()->CurrentStateName(), c.clip);
    EXPECT_EQ(view.CurSkin(), c.undresses ? view.GetSkin(view.Sex(), SkinType::Naked) : before);
    // Inactive children are searched too. A room without a steam effect gives null, which the
    // checks treat like steam that is not playing, so the WC passes either way.
    auto* steam =
        c.toilet->View().Items().front()->node().GetComponentInChildren<engine::ParticleEffect>(true);
    EXPECT_EQ(steam != nullptr && steam->isPlaying(), c.undresses);
    game.RunSeconds(1.1f);
    ASSERT_TRUE(In<UnitWalkToRemoveState>(customer));
    EXPECT_EQ(view.CurSkin(), c.undresses ? view.GetSkin(view.Sex(), SkinType::Office) : before);
    EXPECT_FALSE(steam != nullptr && steam->isPlaying());
  }
  // The loop sent one customer through the shower, so a single visit there earns 6.
  EXPECT_EQ(Shower().Model().Cash, 6);
}

// Follows one shower cabin from its first visit to the limit, over a restart and back into
// service, and checks at each stage the count, the look, the towel and whether the cabin is
// registered as an item to work on.
TEST_F(ToiletTest, ACabinWaitsForATowelAfterItsVisitsAlsoAfterARestart) {
  Bought("Hotel2Area2");
  Bought("Hotel2Room1");
  Bought("Hotel2Room2");
  Boot();
  ItemToiletController& cabin = Cabin(Shower(), 0);
  EXPECT_TRUE(cabin.View->Available()->Meshes()[0]->activeSelf());
  // Runs visits 1 and 2 of 3, so the cabin is one visit short of its limit: still free, and not
  // yet registered.
  for (int visit = 1; visit < kVisitsMax; ++visit) Visit(Shower(), cabin);
  EXPECT_TRUE(Shower().IsCabineFree(cabin));
  EXPECT_FALSE(game.Registered(cabin));
  // The third visit reaches the limit: the cabin pays, but stays closed to customers and becomes
  // an item the player can work on, with the towel's fly time as its duration.
  Visit(Shower(), cabin);
  EXPECT_EQ(Shower().Model().Cash, 3 * 6) << "the last visit pays too";
  EXPECT_FALSE(Shower().IsCabineFree(cabin));
  EXPECT_TRUE(ShowsUsedLook(cabin));
  EXPECT_TRUE(game.Registered(cabin));
  EXPECT_FLOAT_EQ(cabin.Model().Duration, GameConfig::Load().ToiletPaperFlyTime);
  EXPECT_FALSE(game.NodeAt("Level/Hotel2Room2/Cabin0/Towel").activeSelf());
  const StateDump::Json dumped = StateDump::Of(game.Manager(), 0).root()["places"];
  // The place is found by its id, so the check does not depend on the order of places in the dump.
  const auto place =
      std::find_if(dumped.begin(), dumped.end(), [](const auto& p) { return p["id"] == "Hotel2Room2"; });
  // Has to stop the test here, because the next lines dereference the iterator.
  ASSERT_NE(place, dumped.end());
  EXPECT_EQ((*place)["cabins"][0]["position"], StateDump::Position(cabin.node().position()));
  EXPECT_EQ((*place)["cabins"][0]["waitsForTowel"], true);

  // A cabin at its limit still waits after a restart, and a cabin that was only taken is free again.
  Visit(Wc(), Cabin(Wc(), 0));
  // Being taken is not stored while the visit count is, so after the restart cabin 0 still has its
  // 1 visit and cabin 1 is free.
  Wc().SetCabineFree(Cabin(Wc(), 1), false);
  Restart();
  // Looked up anew, as the earlier reference belongs to the level before the restart.
  ItemToiletController& waiting = Cabin(Shower(), 0);
  EXPECT_EQ(waiting.VisitsCount, kVisitsMax);
  EXPECT_FALSE(Shower().IsCabineFree(waiting));
  EXPECT_TRUE(ShowsUsedLook(waiting));
  EXPECT_TRUE(game.Registered(waiting));
  EXPECT_EQ(Cabin(Wc(), 0).VisitsCount, 1);
  EXPECT_TRUE(Wc().IsCabineFree(Cabin(Wc(), 1)));

  // The player brings a towel: it leaves the stack, and the cabin serves its visits again.
  game.RunSeconds(GameConfig::Load().SplashScreenDuration + 0.1f);
  // One towel is all the player carries. It sets the count from 3 back to 0 in the controller and
  // in the store, and the empty hands afterwards show that it was used up.
  game.Manager().Model.Inventories = {InventoryType::Towel};
  game.Manager().Player->View()->node().SetPosition(waiting.node().position());
  game.RunSeconds(0.5f);
  EXPECT_TRUE(game.Manager().Model.Inventories.empty());
  EXPECT_TRUE(Shower().IsCabineFree(waiting));
  EXPECT_EQ(waiting.VisitsCount, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("VisitsCountHotel2Room2Cabine0"), 0);
  EXPECT_TRUE(waiting.View->Available()->Meshes()[0]->activeSelf());
  EXPECT_TRUE(game.NodeAt("Level/Hotel2Room2/Cabin0/Towel").activeSelf());
}

// Fills both WC cabins and all three queue places, then frees the cabins one after the other. The
// second cabin has visits left and goes to the head of the queue at once; the first reaches its
// limit and helps the queue only after a towel.
TEST_F(ToiletTest, TheFirstInTheQueueTakesTheCabinThatFreesAndTheOthersMoveUp) {
  Bought("Hotel2Room1");
  Boot();
  ItemToiletController& first = Cabin(Wc(), 0);
  ItemToiletController& second = Cabin(Wc(), 1);
  // Leaves the first cabin at 2 of 3 visits, so that the next customer to leave it uses it up.
  for (int visit = 1; visit < kVisitsMax; ++visit) Visit(Wc(), first);
  Wc().SetCabineFree(first, false);
  Wc().SetCabineFree(second, false);
  // Elements in braces are evaluated from left to right, so the customers are made and placed in
  // the order of the queue.
  UnitController* queued[] = {&Queued(Wc(), 0), &Queued(Wc(), 1), &Queued(Wc(), 2)};
  // Gives all three time to reach their places; the idle state shows that they have arrived.
  game.RunSeconds(8.0f);
  for (UnitController* customer : queued) ASSERT_TRUE(In<UnitIdleState>(*customer));
  // A reference to the live queue, so the checks below see every move without asking for it again.
  const auto& line = Wc().Line().PlaceUnitMap();

  // Everything up to the next event is checked without running a frame. The places go from
  // customers 0, 1, 2 to 1, 2 and an empty last one.
  second.FireUnitLeftToiletCabine();
  ASSERT_TRUE(In<UnitWalkToToiletState>(*queued[0]));
  EXPECT_EQ(static_cast<UnitWalkToToiletState*>(queued[0]->CurrentState())->Cabine(), &second);
  EXPECT_EQ(line[0].second, queued[1]);
  EXPECT_EQ(line[1].second, queued[2]);
  EXPECT_EQ(line[2].second, nullptr);
  for (size_t i = 0; i < 2; ++i) {
    // The cast gives null if the customer was moved in the queue but not sent walking, and the
    // test stops before using it.
    auto* walk = dynamic_cast<UnitWalkState*>(line[i].second->CurrentState());
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->Target(), line[i].first) << "walks up to place " << i;
  }

  // The last visit of the first cabin leaves it waiting; the queue waits with it until a towel comes.
  first.FireUnitLeftToiletCabine();
  // The head of the queue has not changed, because a cabin at its limit is not offered to anyone.
  EXPECT_EQ(line[0].second, queued[1]);
  // Stands in for the player's delivery: the work is set to done and its end is fired by hand. The
  // freed cabin then takes customer 1, and customer 2 becomes the head.
  first.Model().Duration = 0.0f;
  first.FireItemFinished();
  EXPECT_TRUE(In<UnitWalkToToiletState>(*queued[1]));
  EXPECT_EQ(line[0].second, queued[2]);
}

// Customers draw the area of their post-workout room from the bought areas, so a gym whose third area is
// not bought loses nobody to it; and in the drawn area any bought room with space takes them.
TEST_F(ToiletTest, EveryBoughtPostWorkoutRoomCanEarn) {
  PlayerPrefs::SetInt("HotelLvl2", 3);
  Bought("Hotel2Area2");
  for (const char* id : {"Hotel2Room1", "Hotel2Room2", "Hotel2Room3"}) Bought(id);
  Boot();
  std::map<ToiletController*, int> chosen;
  // The choice is random, so the checks ask only that each of the two areas came up at least once
  // in 300 draws.
  for (int i = 0; i < 300; ++i) ++chosen[PostWorkoutRoomChoice::Choose(game.Manager())];
  // Asked with count, because reading the map with brackets would add the missing null key. For
  // the rooms below brackets are fine: one never chosen reads as 0.
  EXPECT_EQ(chosen.count(nullptr), 0u) << "area 3 is not bought and never drawn";
  EXPECT_GT(chosen[&Wc()], 0);
  EXPECT_GT(chosen[&Shower()], 0);

  // Each case sets all cabins and queue places of area 1 itself, so no case depends on the one
  // before it.
  struct Case {
    const char* name;
    bool wcCabinsTaken, secondWcCabinTaken, wcQueueFull;
    ToiletController* expected;
  };
  const Case cases[] = {
      {"all free", false, false, false, &Wc()},
      {"a free cabin comes before a queue", true, false, false, &SecondWc()},
      {"else a queue place", true, true, false, &Wc()},
      {"no cabin and no queue place", true, true, true, nullptr},
  };
  // One customer fills all the places at once; for a full queue it matters only that no place is
  // empty.
  UnitController& stranger = NewCustomer();
  for (const Case& c : cases) {
    Wc().SetCabineFree(Cabin(Wc(), 0), !c.wcCabinsTaken);
    Wc().SetCabineFree(Cabin(Wc(), 1), !c.wcCabinsTaken);
    SecondWc().SetCabineFree(Cabin(SecondWc(), 0), !c.secondWcCabinTaken);
    // Writes into the queue directly, past SetCustomer, so that nobody starts walking.
    for (auto& [place, unit] : Wc().Line().PlaceUnitMap()) unit = c.wcQueueFull ? &stranger : nullptr;
    // Asks for area 1 only. With all cabins taken the answer is the first WC, as the second has no
    // queue to wait in.
    EXPECT_EQ(game.Manager().FindToilet(1), c.expected) << c.name;
  }
  // Empties the queue before the fixture disposes of the customer that stood in it.
  for (auto& [place, unit] : Wc().Line().PlaceUnitMap()) unit = nullptr;
}

TEST_F(ToiletTest, WallsTowardBoughtAreasOpenOnPurchaseAndStayOpenAfterARestart) {
  Bought("Hotel2Room1");
  Bought("Hotel2Area2");
  // Gives the player enough cash to buy area 3 during the test.
  PlayerPrefs::SetString("model", R"({"Cash":500,"Hotel":2})");
  Boot();
  engine::Node& toArea2 = game.NodeAt("Level/Hotel2Room1/Walls/ToArea2");
  engine::Node& toArea3 = game.NodeAt("Level/Hotel2Room1/Walls/ToArea3");
  EXPECT_FALSE(toArea2.activeSelf()) << "area 2 was bought before this visit";
  EXPECT_TRUE(toArea3.activeSelf());
  AreaController& area3 = *game.Manager().FindArea(3);
  // Buys the area by standing on its purchase spot, so the wall has to react to the purchase
  // itself and not to a level start.
  game.StandOnUntil(area3.ItemBuyUpdate(), 300, [&] { return area3.Model().IsPurchased(); });
  ASSERT_TRUE(area3.Model().IsPurchased());
  EXPECT_FALSE(toArea3.activeSelf());
  Restart();
  // Found by path again, since the references taken above point into the level before the restart.
  EXPECT_FALSE(game.NodeAt("Level/Hotel2Room1/Walls/ToArea2").activeSelf());
  EXPECT_FALSE(game.NodeAt("Level/Hotel2Room1/Walls/ToArea3").activeSelf());
}

TEST_F(ToiletTest, ARoomForSaleShowsItselfAndOpensOnceBought) {
  PlayerPrefs::SetString("model", R"({"Cash":500,"Hotel":2})");
  Boot();
  EXPECT_TRUE(In<ToiletReadyToPurchaseState>(Wc())) << "purchasable from the start";
  EXPECT_NE(Camera().GetTarget(), &Wc().View().HudView()->node()) << "so the camera stays";
  // The shower starts hidden because its area is not bought; the WC lies in the area that is.
  ASSERT_TRUE(In<ToiletHiddenState>(Shower()));
  EXPECT_FALSE(Shower().View().HudView()->node().activeSelf());

  AreaController& area2 = *game.Manager().FindArea(2);
  game.StandOnUntil(area2.ItemBuyUpdate(), 300, [&] { return area2.Model().IsPurchased(); });
  ASSERT_TRUE(In<ToiletReadyToPurchaseState>(Shower())) << "its area is bought";
  // A room that comes up for sale during play draws the camera to its sign, unlike one that was
  // for sale from the start. Once bought, the camera goes to the room itself.
  EXPECT_EQ(Camera().GetTarget(), &Shower().View().HudView()->node());
  EXPECT_TRUE(game.Registered(Shower().ItemBuyUpdate()));

  struct Progress {
    int awarded = 0;
    void On(glm::vec3, int delta) { awarded += delta; }
  } progress;
  // Added only after the purchase of area 2, so the sum holds just what the shower gives.
  game.Manager().ADD_GAME_PROGRESS.Add(Delegate<glm::vec3, int>::Of<&Progress::On>(&progress));
  game.StandOnUntil(Shower().ItemBuyUpdate(), 300, [&] { return In<ToiletPurchasedState>(Shower()); });
  // Removed before the next assertion, which could leave the test early while the delegate still
  // points to this local object.
  game.Manager().ADD_GAME_PROGRESS.Remove(Delegate<glm::vec3, int>::Of<&Progress::On>(&progress));
  ASSERT_TRUE(In<ToiletPurchasedState>(Shower()));
  EXPECT_EQ(PlayerPrefs::GetInt("IsPurchasedHotel2Room2"), 1);
  EXPECT_EQ(progress.awarded, 3);
  EXPECT_EQ(Camera().GetTarget(), &Shower().View().node());
  EXPECT_FALSE(game.Registered(Shower().ItemBuyUpdate()));
  EXPECT_TRUE(Shower().IsCabineFree(Cabin(Shower(), 0)));
}

}  // namespace
