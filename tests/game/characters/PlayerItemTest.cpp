/*
 * Lays items under an idle player in a bare gym and checks which state each kind puts it in, when
 * the item's events fire and what brings the player back to idle. The fixture owns the items while
 * the game manager is given raw pointers to them, so an item has to leave the manager before it is
 * destroyed. Tests change the model or inject input first and then run frames for the change to
 * take effect. Results are read from the state's type name, the item registry, the warning log and
 * counters bound to item events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/characters/player/states/PlayerIdleState.h"
#include "game/characters/player/states/PlayerPauseState.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/framework/Context.h"
#include "game/framework/TypeName.h"
#include "game/places/entity/EntityController.h"
#include "game/places/items/ItemController.h"
#include "game/places/items/ItemToiletController.h"
#include "game/places/items/ItemUtilityController.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/HotelsHudMediator.h"
#include "support/GameHarness.h"

namespace {

using Game::InventoryType;
using Game::ItemController;
using Game::ItemType;
using testing_support::GameHarness;

constexpr const char* kIdle = "Game.Level.Player.PlayerState.PlayerIdleState";
constexpr const char* kWalk = "Game.Level.Player.PlayerState.PlayerWalkState";

// The player in a bare gym (tests/fixtures/scenes/player_gym.json) with items of the test's making laid
// under its feet at the spawn point. The items go before the gym, as a place's items do.
class PlayerItemTest : public testing::Test {
 protected:
  static GameHarness::Options Options() {
    GameHarness::Options options;
    const std::string gym = std::string(GYMKEEPER_TEST_FIXTURES_DIR) + "/scenes/player_gym.json";
    options.scenes = std::vector<std::string>{"scenes/main.json", "scenes/loader.json", gym};
    return options;
  }

  // The extra 0.1 s puts the last frame clear of the end of the splash screen. A failed assert
  // here keeps the test body from running, so each test can count on an idle player.
  void SetUp() override {
    _game.Boot();
    _game.RunFrames(2);
    _game.RunSeconds(Config().SplashScreenDuration + 0.1f);
    ASSERT_EQ(State(), kIdle);
  }

  // The pause comes first: leaving an item's state puts the item back in the registry, so a
  // removal before it could leave the manager with a pointer to an item that clear() destroys.
  void TearDown() override {
    Player().SwitchToState<Game::Level::Player::PlayerState::PlayerPauseState>();
    for (const auto& item : _items) _game.Manager().RemoveItem(item.get());
    _items.clear();
  }

  const Game::GameConfig& Config() const { return *_game.RootContext().Get<Game::GameConfig>(); }
  Game::PlayerController& Player() const { return *_game.Manager().Player; }
  std::string State() const { return Game::TypeName::Dotted(typeid(*Player().CurrentState())); }
  std::string Animation() const { return Player().View()->Animator()->CurrentStateName(); }
  // Replaces the whole stack instead of adding to it. kHandsFull must be turned into a real count
  // first, since -1 cast to size_t becomes a huge one.
  void Carry(int towels) {
    _game.Manager().Model.Inventories.assign(static_cast<size_t>(towels), InventoryType::Towel);
  }

  // An item on the node at path, registered with the game manager, its countdown at duration.
  template <class T = ItemController, class... Extra>
  T* Lay(ItemType type, float duration, const char* path = "Level/Spot", Extra... extra) {
    auto item = std::make_unique<T>(&_game.NodeAt(path), 1.0f, type, extra...);
    T* raw = item.get();
    raw->Model().Duration = raw->Model().DurationNominal = duration;
    // Moving the owner into the list does not move the item, so raw stays valid until TearDown,
    // even after a test takes the item out of the manager.
    _items.push_back(std::move(item));
    _game.Manager().AddItem(raw);
    return raw;
  }

  struct Counter {
    int count = 0;
    void On(ItemController*) { ++count; }
  };
  // The delegate is bound to the counter's address, so the counter must stay in place for as long
  // as the item can fire the event.
  static void Count(Game::ItemController::ItemEvent& event, Counter& counter) {
    event.Add(Game::Delegate<ItemController*>::Of<&Counter::On>(&counter));
  }

  // Members are destroyed in reverse order, so _game and its nodes would go before these items.
  // TearDown empties the list while the nodes still exist.
  std::vector<std::unique_ptr<ItemController>> _items;
  GameHarness _game{Options()};
};

constexpr int kHandsFull = -1;

struct EnterCase {
  const char* what;
  ItemType type;
  float duration;
  int towels;         // carried; kHandsFull for the configured most
  const char* state;  // the state it enters; idle with a warning when the item is not worked
};

TEST_F(PlayerItemTest, StandingOnAnItemEntersTheStateThatWorksIt) {
  // Some rows differ from another in one value: a desk or machine with 2 seconds left is worked,
  // the same one at 0 is not. The cabin and towel pile rows turn on the number of towels carried
  // instead.
  const EnterCase cases[] = {
      {"desk counting down", ItemType::ReceptionDesk, 2, 0, "PlayerReceptionState"},
      {"desk at rest", ItemType::ReceptionDesk, 0, 0, nullptr},
      {"purchase spot", ItemType::BuyUpdate, 0, 0, "PlayerOnItemState"},
      {"used machine", ItemType::Clean, 2, 0, "PlayerCleaningState"},
      {"cleaned machine", ItemType::Clean, 0, 0, nullptr},
      {"cabin, no towel carried", ItemType::Cabine, 2, 0, nullptr},
      {"elevator spot", ItemType::ShowHud, 0, 0, "PlayerElevatorState"},
      {"towel pile, hands full", ItemType::UtilityTowel, 2, kHandsFull, nullptr},
      {"toilet paper pile", ItemType::UtilityToiletPaper, 2, 0, nullptr},
  };
  for (const EnterCase& c : cases) {
    Carry(c.towels == kHandsFull ? Config().InventoryMax : c.towels);
    ItemController* item = Lay(c.type, c.duration);
    // The log keeps the warnings of earlier cases, so each case compares with the count taken just
    // before its own frames.
    const size_t warningsBefore = _game.LogLines(engine::LogType::Warning).size();
    _game.RunFrames(2);
    if (c.state != nullptr) {
      EXPECT_EQ(State(), std::string("Game.Level.Player.PlayerState.") + c.state) << c.what;
      EXPECT_FALSE(_game.Registered(*item)) << c.what << ": a worked item is out of the registry";
    } else {
      EXPECT_EQ(State(), kIdle) << c.what;
      const auto warnings = _game.LogLines(engine::LogType::Warning);
      // Two frames ran, hence two more warnings: a log that held 2 must now hold 4. Being an
      // assert, it also guards the back() call below against an empty list.
      ASSERT_EQ(warnings.size(), warningsBefore + 2) << c.what << ": one warning a tick";
      EXPECT_EQ(warnings.back(), "Not implemented ItemType: " + Game::ItemTypeName(c.type)) << c.what;
    }
    // Leave it: the next case starts idle on an empty floor.
    _game.RootContext().Get<Game::HudManager>()->HideAdditional<Game::HotelsHudMediator>();
    Player().SwitchToState<Game::Level::Player::PlayerState::PlayerIdleState>();
    _game.Manager().RemoveItem(item);
  }
}

struct CountdownCase {
  const char* what;
  ItemType type;
  float duration;
  float seconds;  // until it finishes
  const char* animation;
};

TEST_F(PlayerItemTest, CountdownFinishesTheItemOnceAndLeavesThePlayerIdle) {
  // The seconds are the duration divided by the speed of the countdown: 1.0 / 1 = 1.0 for the desk
  // and 1.0 / 5 = 0.2 for cleaning.
  const CountdownCase cases[] = {
      {"check-in", ItemType::ReceptionDesk, 1.0f, 1.0f, "Reception"},
      {"cleaning runs five times as fast", ItemType::Clean, 1.0f, 0.2f, "Clean"},
  };
  for (const CountdownCase& c : cases) {
    ItemController* item = Lay(c.type, c.duration);
    Counter finished;
    Count(item->ITEM_FINISHED, finished);
    _game.RunFrames(2);
    EXPECT_EQ(Animation(), c.animation) << c.what;
    // If c.seconds holds n frames, about n - 1 have run by the next checks and n + 2 after the
    // three frames that follow, so the finish has to fall inside that short window.
    _game.RunSeconds(c.seconds - 3 * _game.dt());
    EXPECT_EQ(finished.count, 0) << c.what;
    EXPECT_GT(item->Model().Duration, 0.0f) << c.what;
    _game.RunFrames(3);
    EXPECT_EQ(finished.count, 1) << c.what;
    EXPECT_EQ(State(), kIdle) << c.what;
    EXPECT_TRUE(_game.Registered(*item)) << c.what << ": back in the registry";
    // The player still stands on the registered item, so these frames give it the chance to enter
    // it a second time.
    _game.RunFrames(3);
    EXPECT_EQ(finished.count, 1) << c.what << ": a finished item is not entered again";
    _game.Manager().RemoveItem(item);
  }
}

TEST_F(PlayerItemTest, TouchingTheStickOnTheLastTickWalksYetFinishesTheItem) {
  ItemController* item = Lay(ItemType::ReceptionDesk, 1.0f);
  Counter finished;
  Count(item->ITEM_FINISHED, finished);
  _game.RunFrames(2);
  ASSERT_EQ(State(), "Game.Level.Player.PlayerState.PlayerReceptionState");
  engine::Input::InjectKey(engine::KeyCode::W, true);
  _game.RunFrames(1);                          // the stick takes the key after this frame's tick
  // Half a step is left, so one full step ends at minus half a step, in the same tick that first
  // sees the stick held.
  item->Model().Duration = _game.dt() * 0.5f;  // the next step takes it past zero
  _game.RunFrames(1);
  EXPECT_EQ(finished.count, 1);
  EXPECT_EQ(State(), kIdle) << "the tick went to walking, then the finished item made the player idle";
  // The key is still down, so the idle player sets off one frame later, and leaving the item must
  // not finish it again.
  _game.RunFrames(1);
  EXPECT_EQ(State(), kWalk);
  EXPECT_EQ(finished.count, 1);
}

TEST_F(PlayerItemTest, SpotIsToldEveryTickUntilThePlacePausesThePlayer) {
  ItemController* spot = Lay(ItemType::BuyUpdate, 0.0f);
  Counter told;
  Count(spot->PLAYER_ON_ITEM, told);
  // This frame only enters the state. The spot is told in each of the ten frames after it, which
  // makes 10 and not 11.
  _game.RunFrames(1);
  _game.RunFrames(10);
  EXPECT_EQ(told.count, 10);
  Player().SwitchToState<Game::Level::Player::PlayerState::PlayerPauseState>();
  _game.RunFrames(10);
  EXPECT_EQ(told.count, 10) << "paused on the spot, it is not entered again";
  EXPECT_EQ(State(), "Game.Level.Player.PlayerState.PlayerPauseState");
  EXPECT_TRUE(_game.Registered(*spot));
  engine::Input::InjectKey(engine::KeyCode::W, true);
  // One frame for the stick to take the key, which it does after that frame's tick, and one for
  // the tick that starts the walk.
  _game.RunFrames(2);
  EXPECT_EQ(State(), kWalk);
}

TEST_F(PlayerItemTest, CashPilesAreCollectedIdleOrWalkingButNotWhilePaused) {
  ItemController* pile = Lay(ItemType::CashPile, 0.0f);
  Counter collected;
  Count(pile->PLAYER_ON_ITEM, collected);
  // A pile has no state of its own to enter, so the first frame counts too: five frames, five
  // calls.
  _game.RunFrames(5);
  EXPECT_EQ(collected.count, 5);
  EXPECT_EQ(State(), kIdle);
  Player().SwitchToState<Game::Level::Player::PlayerState::PlayerPauseState>();
  _game.RunFrames(5);
  EXPECT_EQ(collected.count, 5);
  engine::Input::InjectKey(engine::KeyCode::A, true);
  _game.RunFrames(3);
  EXPECT_EQ(State(), kWalk);
  EXPECT_GT(collected.count, 5) << "walking over it collects too";
}

TEST_F(PlayerItemTest, TowelsFlyFromThePileOntoTheStackAndFromTheStackToTheCabin) {
  struct Flight {
    InventoryType type;
    glm::vec3 from, to;
    float time;
  };
  std::vector<Flight> flights;
  // A local class cannot use the local variables of the function around it, so the recorder
  // reaches the list through a pointer.
  struct Recorder {
    std::vector<Flight>* flights;
    void On(InventoryType type, glm::vec3 from, glm::vec3 to, float time) {
      flights->push_back({type, from, to, time});
    }
  } recorder{&flights};
  _game.Manager().FLY_INVENTORY_ITEM.Add(
      Game::Delegate<InventoryType, glm::vec3, glm::vec3, float>::Of<&Recorder::On>(&recorder));

  Carry(1);
  auto* pileView = _game.NodeAt("Level/Pile").GetComponent<Game::ItemUtilityView>();
  auto* pile = Lay<Game::ItemUtilityController>(ItemType::UtilityTowel, 0.3f, "Level/Pile", pileView);
  _game.RunFrames(2);
  EXPECT_EQ(State(), "Game.Level.Player.PlayerState.PlayerGetInventoryState");
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].type, InventoryType::Towel);
  EXPECT_EQ(flights[0].from, pileView->AimPosition());
  // Places on the stack count from 1. With one towel carried the new one becomes number 2, and
  // further down, with two carried, the one that leaves is number 2 as well.
  EXPECT_EQ(flights[0].to, Player().GetInventoryPosition(2)) << "onto the top of a stack of one";
  EXPECT_FLOAT_EQ(flights[0].time, 0.3f);
  _game.RunSeconds(0.4f);
  EXPECT_EQ(State(), kIdle);
  _game.Manager().RemoveItem(pile);

  Carry(2);
  auto* cabinView = _game.NodeAt("Level/Cabin").GetComponent<Game::ItemAimView>();
  Lay<Game::ItemToiletController>(ItemType::Cabine, 0.3f, "Level/Cabin", cabinView, std::string("Cabin"), 1);
  _game.RunFrames(2);
  EXPECT_EQ(State(), "Game.Level.Player.PlayerState.PlayerPassInventoryState");
  ASSERT_EQ(flights.size(), 2u);
  EXPECT_EQ(flights[1].from, Player().GetInventoryPosition(2));
  EXPECT_EQ(flights[1].to, cabinView->AimPosition());
  // The player is still in the passing state here, so the towel leaves the model before the
  // countdown is over.
  EXPECT_EQ(_game.Manager().Model.Inventories, std::vector<InventoryType>{InventoryType::Towel})
      << "one towel handed over";
  EXPECT_EQ(Game::GameModel::Load(Config()).Inventories, _game.Manager().Model.Inventories) << "and saved";
}

TEST_F(PlayerItemTest, CameraTakesTheSectorOfANearbyPlaceEachSecond) {
  Game::CameraController& rig = *_game.RootContext().Get<Game::GameView>()->CameraController;
  struct Place : Game::EntityController {
    using EntityController::EntityController;
    void Dispose() override {}
  };
  // The far place comes first in the list below, so a rig that took the first entry without
  // measuring the distance would end at 1, not -1.
  Place near(_game.NodeAt("Level/Spot"), -1);
  Place far(_game.NodeAt("Level/Corner"), 1);
  _game.Manager().Entities = {&far, &near};
  // Slightly more than the one second between two looks at the places, so at least one look falls
  // inside the run.
  _game.RunSeconds(1.1f);
  EXPECT_EQ(rig.Sign(), -1) << "the first place within reach";
  _game.Manager().Entities = {&far};
  _game.RunSeconds(1.1f);
  EXPECT_EQ(rig.Sign(), 0) << "none within reach";
  // The places are locals and die before the fixture's game does, so the manager must drop its
  // pointers to them here.
  _game.Manager().Entities.clear();
}

}  // namespace
