#pragma once

#include <string>

#include <gtest/gtest.h>
#include <typeinfo>

#include "engine/store/PlayerPrefs.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameState.h"
#include "game/framework/Context.h"
#include "game/framework/TypeName.h"
#include "game/places/areas/AreaController.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/items/ItemController.h"
#include "support/GameHarness.h"

namespace testing_support {

// The small gym of the place tests, as gyms 2 and 3: area 1 (bought from the start) and area 2 (level 2,
// 100 cash) with the walls between them, and in area 2 the elevator (50 cash). The store can be seeded
// before Boot(); another fixture gym of tests/fixtures/scenes can stand in for it.
class PlacesGym {
 public:
  explicit PlacesGym(const std::string& scene = "places_gym.json") : game(Options(scene)) {}

  static GameHarness::Options Options(const std::string& scene = "places_gym.json") {
    GameHarness::Options options;
    const std::string gym = std::string(GYMKEEPER_TEST_FIXTURES_DIR) + "/scenes/" + scene;
    options.scenes = std::vector<std::string>{"scenes/main.json", "scenes/loader.json", gym, gym};
    return options;
  }

  void Boot() {
    game.Boot();
    game.RunFrames(3);
    for (const std::string& line : game.LogLines(engine::LogType::Exception)) ADD_FAILURE() << line;
  }

  // The splash covers the screen for a while after every gym load; screens under it take no clicks.
  void WaitForSplash() { game.RunSeconds(Game::GameConfig::Load().SplashScreenDuration + 0.1f); }

  Game::AreaController& Area(int number) const { return *game.Manager().FindArea(number); }
  Game::ElevatorController& Elevator() const { return *game.Manager().Elevator; }

  // What buying an area records before anyone hears of it, without paying: the stored key, the area's
  // model, then AREA_PURCHASED.
  void MarkAreaBought(int number) const {
    Game::GameManager& manager = *game.RootContext().Get<Game::GameManager>();
    Game::AreaController& area = *manager.FindArea(number);
    manager.Model.SavePlaceIsPurchased(area.Model().ID);
    area.Model().SetIsPurchased(true);
    manager.FireAreaPurchased(&area);
  }

  template <class TController>
  static std::string StateOf(const TController& place) {
    return Game::TypeName::Dotted(typeid(*place.CurrentState()));
  }

  GameHarness game;
};

}  // namespace testing_support
