#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/EngineLog.h"
#include "engine/scene/Node.h"
#include "engine/store/PlayerPrefs.h"
#include "game/characters/player/PlayerController.h"
#include "game/economy/inventory/InventoryModule.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameModel.h"
#include "game/flow/GameState.h"
#include "game/flow/states/GamePlayState.h"
#include "game/framework/Context.h"
#include "game/framework/TypeName.h"
#include "game/places/items/ItemController.h"
#include "game/places/utility/UtilityController.h"
#include "support/GameHarness.h"

namespace testing_support {

// The small gym of the towel tests (tests/fixtures/scenes/towels_gym.json): area 1, bought from the start,
// with the player and a cabin's node; area 2 (level 2, 100 cash) with a utility station of two towel
// piles that waits for progress 5. The store can be seeded before Boot().
class TowelsGym {
 public:
  TowelsGym() : game(Options()) {}

  static GameHarness::Options Options() {
    GameHarness::Options options;
    const std::string gym = std::string(GYMKEEPER_TEST_FIXTURES_DIR) + "/scenes/towels_gym.json";
    options.scenes = std::vector<std::string>{"scenes/main.json", "scenes/loader.json", gym};
    return options;
  }

  // A store in which the station is there from the start: area 2 bought, progress at the target.
  static void SeedStockedStation() {
    engine::PlayerPrefs::SetInt("IsPurchasedHotel2Area2", 1);
    engine::PlayerPrefs::SetInt("HotelProgress2", 5);
  }

  void Boot() {
    game.Boot();
    game.RunFrames(3);
    for (const std::string& line : game.LogLines(engine::LogType::Exception)) ADD_FAILURE() << line;
  }

  const Game::GameConfig& Config() const { return *game.RootContext().Get<Game::GameConfig>(); }
  Game::PlayerController& Player() const { return *game.Manager().Player; }
  Game::States::GamePlayState& Play() const {
    return *dynamic_cast<Game::States::GamePlayState*>(
        game.RootContext().Get<Game::GameStateManager>()->Current());
  }

  Game::UtilityController& Utility() const {
    for (Game::EntityController* entity : game.Manager().Entities)
      if (auto* utility = dynamic_cast<Game::UtilityController*>(entity)) return *utility;
    throw std::logic_error("the towels gym has no utility station");
  }
  Game::ItemController& Pile(size_t index) const { return *Utility().Items().at(index); }

  Game::Level::Inventory::InventoryModule& Inventory() const {
    for (const auto& levelModule : Play().LevelModules())
      if (auto* inventory = dynamic_cast<Game::Level::Inventory::InventoryModule*>(levelModule.get()))
        return *inventory;
    throw std::logic_error("no inventory module in play");
  }

  template <class T>
  static std::string StateOf(const T& owner) {
    return Game::TypeName::Dotted(typeid(*owner.CurrentState()));
  }

  // Puts the idle player on a point; the next tick's item search starts from there.
  void PutPlayerAt(const glm::vec3& position) { Player().Node().SetPosition(position); }

  size_t Carried() const { return game.Manager().Model.Inventories.size(); }
  size_t CarriedInStore() const { return Game::GameModel::Load(Config()).Inventories.size(); }

  GameHarness game;
};

}  // namespace testing_support
