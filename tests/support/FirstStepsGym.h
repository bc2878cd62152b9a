#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/log/EngineLog.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/scene/Node.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/states/PlayerWalkState.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameState.h"
#include "game/flow/states/GamePlayState.h"
#include "game/framework/Context.h"
#include "game/places/items/ItemController.h"
#include "game/places/items/ItemReceptionController.h"
#include "game/places/items/ItemRoomController.h"
#include "game/places/reception/ReceptionController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/utility/UtilityController.h"
#include "support/GameHarness.h"

namespace testing_support {

// A small gym of a new player's first steps (tests/fixtures/scenes/first_steps_gym.json), built from the
// shipped place templates: a reception (entrance fee 3), a bench room open from the start that upgrades
// once for 10, a curl room and a WC for sale at 10 each, a utility station with towels, all in area 1.
// Workouts take a second and a half. The store can be seeded before Boot().
class FirstStepsGym {
 public:
  explicit FirstStepsGym(std::filesystem::path dataDir = {}) : game(Options(std::move(dataDir))) {}

  static GameHarness::Options Options(std::filesystem::path dataDir) {
    GameHarness::Options options;
    const std::string gym = std::string(GYMKEEPER_TEST_FIXTURES_DIR) + "/scenes/first_steps_gym.json";
    options.scenes = std::vector<std::string>{"scenes/main.json", "scenes/loader.json", gym};
    options.dataDir = std::move(dataDir);
    return options;
  }

  // Boots and waits out the splash screen, so the player can move.
  void Boot() {
    game.Boot();
    game.RunFrames(2);
    game.RunSeconds(Config().SplashScreenDuration + 0.1f);
    for (const std::string& line : game.LogLines(engine::LogType::Exception)) ADD_FAILURE() << line;
  }

  const Game::GameConfig& Config() const { return *game.RootContext().Get<Game::GameConfig>(); }
  Game::GameManager& Manager() const { return *game.RootContext().Get<Game::GameManager>(); }
  Game::States::GamePlayState& Play() const {
    return *dynamic_cast<Game::States::GamePlayState*>(
        game.RootContext().Get<Game::GameStateManager>()->Current());
  }
  template <class T>
  T& Module() const {
    for (const auto& levelModule : Play().LevelModules())
      if (auto* found = dynamic_cast<T*>(levelModule.get())) return *found;
    throw std::logic_error("no such level module in play");
  }

  Game::ItemController& Desk(size_t i) const { return *Manager().Reception->Items().at(i); }
  Game::RoomController& Bench() const { return *Manager().Rooms.at(0); }
  Game::RoomController& Curl() const { return *Manager().Rooms.at(1); }
  Game::ToiletController& Wc() const { return *Manager().Toilets.at(0); }
  Game::ItemController& Machine(const Game::RoomController& room) const { return *room.Items().front(); }
  Game::UtilityController& Utility() const {
    for (Game::EntityController* entity : Manager().Entities)
      if (auto* utility = dynamic_cast<Game::UtilityController*>(entity)) return *utility;
    throw std::logic_error("the guide gym has no utility station");
  }

  // Runs frames until done holds, at most seconds of game time; whether it came to hold.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (float waited = 0.0f; waited < seconds; waited += game.dt()) {
      if (done()) return true;
      game.RunFrames(1);
    }
    return done();
  }

  // Walks off whatever the player stands on or waits at, with the step key as a player would with the
  // stick, once the stick listens again (it rests while stars fly).
  bool StepOff() {
    const bool walked = RunUntil(
        [&] {
          const bool walking = dynamic_cast<Game::Level::Player::PlayerState::PlayerWalkState*>(
                                   Manager().Player->CurrentState()) != nullptr;
          engine::Input::InjectKey(engine::KeyCode::W, !walking);
          return walking;
        },
        5.0f);
    engine::Input::InjectKey(engine::KeyCode::W, false);
    game.RunFrames(1);
    return walked;
  }

  // Steps off, then keeps the player on the walkable point nearest the item (an item may stand inside
  // its machine) until done holds, at most seconds of game time.
  bool StandOn(const Game::ItemController& item, const std::function<bool()>& done, float seconds = 6.0f) {
    if (!StepOff()) ADD_FAILURE() << "the player does not walk";
    engine::Node& player = Manager().Player->Node();
    const std::vector<glm::vec3> path =
        engine::NavMeshPath::Corners(player.position(), item.node().position());
    const glm::vec3 spot = path.empty() ? item.node().position() : path.back();
    if (!item.IsUnder(spot)) ADD_FAILURE() << "the player cannot reach the item at " << item.node().Path();
    return RunUntil(
        [&] {
          player.SetPosition(spot);
          return done();
        },
        seconds);
  }

  GameHarness game;
};

}  // namespace testing_support
