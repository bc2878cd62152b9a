/*
 * Boots the shipped game from stored preferences that put the player in gym 3 with its places
 * bought, then checks what the manager holds: areas, reception, elevator and rooms. Walking paths
 * are tried out with a throwaway agent on the loaded scene. Boot has to come first, since the
 * other helpers use the loaded scene and the manager in the root context.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/NavMeshAgent.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/framework/Context.h"
#include "game/framework/TypeName.h"
#include "game/places/areas/AreaController.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/items/ItemController.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/reception/ReceptionController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "support/GameHarness.h"

namespace {

using engine::PlayerPrefs;

// Gym 3, the last gym, from the shipped start-up with every place of it bought.
class ShippedGym3 : public testing::Test {
 protected:
  // The preferences are written before the game boots, because start-up reads the gym and its
  // purchases from them. Each purchase key joins the gym number and the place, as in
  // IsPurchasedHotel3Area2.
  void Boot() {
    PlayerPrefs::SetString("model", R"({"Cash":0,"Hotel":3})");
    PlayerPrefs::SetInt("HotelLvl3", 5);
    for (const char* place : {"Area2", "Area3", "Area4", "Equipment1", "Equipment2", "Equipment3",
                              "Equipment4", "Equipment5", "Elevator4"})
      PlayerPrefs::SetInt(std::string("IsPurchasedHotel3") + place, 1);
    game.Boot();
    game.RunSeconds(1.0f);
    ASSERT_TRUE(game.engine().sceneManager().IsLoaded(3));
  }
  Game::GameManager& Manager() const { return *game.RootContext().Get<Game::GameManager>(); }

  // Whether a walker from the customers' spawn point finds a whole path to the goal.
  bool Reachable(const glm::vec3& goal) {
    engine::Node* walker = game.engine().sceneManager().GetSceneByBuildIndex(3).CreateRoot("Walker");
    walker->SetPosition(game.NodeAt("Level/UnitSpawnPoint").position());
    auto* agent = walker->AddComponent<engine::NavMeshAgent>();
    // A path that ends early is not enough, and neither is an agent that settled for another spot:
    // its destination must lie within 0.2 of the goal asked for.
    const bool reached = agent->SetDestination(goal) &&
                         agent->pathStatus() == engine::NavMeshPathStatus::PathComplete &&
                         glm::length(agent->destination() - goal) < 0.2f;
    // The walker is removed again, so repeated calls do not fill the scene with agents.
    game.engine().Destroy(walker);
    return reached;
  }

  testing_support::GameHarness game;
};

TEST_F(ShippedGym3, EveryMachineTypeInFourAreasIsWithinReachAndTheElevatorLeadsBackToTheList) {
  Boot();
  // Boot buys Area2 to Area4, and the fourth area counted here is the first one, which has no
  // purchase key.
  ASSERT_EQ(Manager().Areas.size(), 4u);
  ASSERT_NE(Manager().Reception, nullptr);
  EXPECT_GT(Manager().Reception->Model().GetLvlLength(), 1) << "the reception hires receptionists";
  ASSERT_NE(Manager().Elevator, nullptr);
  EXPECT_EQ(Manager().Elevator->Model().Area, 4);
  EXPECT_EQ(Game::TypeName::Dotted(typeid(*Manager().Elevator->CurrentState())),
            "Game.Level.Elevator.ElevatorState.ElevatorPurchasedState");
  // Gym 3 is the last, so nothing may have looked for a scene with index 4.
  EXPECT_FALSE(game.Logged("Warning. Hotel Scene Index 4 not found in Build Settings"));

  // The set drops repeats, so the count below is of different machine types and not of rooms. The
  // first item stands for its room, which is why an empty room must stop the test before front()
  // is called.
  std::set<Game::MachineType> machines;
  for (Game::RoomController* room : Manager().Rooms) {
    const Game::RoomView& view = room->View();
    ASSERT_FALSE(view.Items().empty()) << room->Model().ID;
    machines.insert(view.Items().front()->MachineType());
    EXPECT_TRUE(Reachable(view.CustomerPosition()->position())) << room->Model().ID << " cannot be walked to";
  }
  EXPECT_EQ(machines.size(), 6u);
  EXPECT_TRUE(Reachable(Manager().Elevator->ShowHudItem().node().position()));
  EXPECT_EQ(game.caughtExceptions(), 0);
}

}  // namespace
