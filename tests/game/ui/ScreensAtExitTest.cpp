#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/framework/Context.h"
#include "game/places/rooms/ConstructionInsideView.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/DeveloperHudMediator.h"
#include "game/ui/huds/HotelsHudMediator.h"
#include "game/ui/huds/LevelUpHudMediator.h"
#include "game/ui/huds/NotEnoughCashHudMediator.h"
#include "game/ui/huds/RoomUpgradeHudMediator.h"
#include "game/ui/huds/SettingsHudMediator.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

namespace {

using Game::GameManager;
using Game::HudManager;
using testing_support::GameHarness;

// A room of the gym whose upgrade screen has looks to show (one without closes its screen at once).
Game::RoomController* RoomWithLooks(const GameManager& manager) {
  for (Game::RoomController* room : manager.Rooms) {
    const Game::ConstructionInsideView* inside = room->View().InsideWalls();
    if (inside != nullptr && !inside->Icons().empty()) return room;
  }
  return nullptr;
}

// However a game ends (its frames spent, its window closed, a stop signal), the engine tears down what
// is open with the scenes. Each screen the game opens is open on top of play in gym 2 as shipped, or the
// splash covers the gym's load, when the game ends: no exception is logged, and nothing freed is read
// again (ASan watches; a screen's rows destroyed by its own teardown once were).
TEST(ScreensAtExit, AGameEndedWithAnyScreenOpenShutsDownCleanly) {
  using Open = std::function<Game::Mediator<>*(HudManager&, GameManager&)>;
  struct Case {
    const char* screen;
    Open open;  // null: the game ends under the splash
  };
  const Case cases[] = {
      {"the splash", nullptr},
      {"the room upgrade",
       [](HudManager& huds, GameManager& manager) -> Game::Mediator<>* {
         Game::RoomController* room = RoomWithLooks(manager);
         return room == nullptr ? nullptr : huds.ShowAdditional<Game::RoomUpgradeHudMediator>(room);
       }},
      {"the gym list",
       [](HudManager& huds, GameManager&) { return huds.ShowAdditional<Game::HotelsHudMediator>(); }},
      {"the level-up notice",
       [](HudManager& huds, GameManager&) { return huds.ShowAdditional<Game::LevelUpHudMediator>(); }},
      {"the developer screen",
       [](HudManager& huds, GameManager&) { return huds.ShowAdditional<Game::DeveloperHudMediator>(); }},
      {"the settings",
       [](HudManager& huds, GameManager&) { return huds.ShowAdditional<Game::SettingsHudMediator>(); }},
      {"the cash notice",
       [](HudManager& huds, GameManager&) { return huds.ShowAdditional<Game::NotEnoughCashHudMediator>(); }},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;  // outlives the game, whose teardown may still write to it
    auto game = std::make_unique<GameHarness>();
    game->Boot();
    game->RunFrames(2);
    if (c.open) {
      game->RunSeconds(Game::GameConfig::Load().SplashScreenDuration + 0.1f);
      HudManager& huds = *game->RootContext().Get<HudManager>();
      const Game::Mediator<>* screen = c.open(huds, *game->RootContext().Get<GameManager>());
      ASSERT_NE(screen, nullptr) << c.screen;
      game->RunFrames(2);
      bool open = false;
      for (const auto& hud : huds.AdditionalHuds()) open = open || hud.get() == screen;
      ASSERT_TRUE(open) << c.screen << " stays open until the game ends";
    }
    game.reset();
    for (const auto& line : log.lines)
      EXPECT_TRUE(line.type != engine::LogType::Exception && line.type != engine::LogType::Error)
          << c.screen << ": " << line.condition;
  }
}

}  // namespace
