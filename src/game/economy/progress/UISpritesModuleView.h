#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "game/framework/Event.h"

namespace engine::ui {
class RectTransform;
}

namespace Game {

class ComponentPoolFactory;
class SpriteView;

// The stars of progress awards: each award is a flight of stars that burst out around its start point
// and fly to the progress icon. Every flight keeps its own counters, so flights that overlap each count
// only their own stars: every arriving star raises ON_ONE_FINISHED once, and the last star of a flight
// raises ON_ALL_FINISHED with that flight's count.
class UISpritesModuleView : public engine::RoutineRunner {
 public:
  static constexpr float _spawnDelay = 0.1f;
  static constexpr float _spriteRadius = 325.0f;

  Event<> ON_ONE_FINISHED;
  Event<int> ON_ALL_FINISHED;

  // Launches count stars from startPosition (screen pixels), one every _spawnDelay seconds.
  void ShowParticles(int count, glm::vec3 startPosition);
  void OnMoveComplete(SpriteView* sprite);
  // Ends every flight at once: stars still on their way go back to the pool and report nothing.
  void StopFlights();

  // Flights whose last star has not arrived yet.
  size_t FlightsInAir() const { return _flights.size(); }
  engine::ui::RectTransform* ProgressSprite() const { return _progressSprite; }
  ComponentPoolFactory* ProgressSpritePool() const { return _progressSpritePool; }

  void OnDestroy() override;

  static void Register();

 private:
  struct Flight {
    int count = 0;
    int displayed = 0;
  };

  engine::Routine FlightRoutine(Flight* flight, glm::vec3 startPosition);
  void Launch(Flight* flight, glm::vec3 startPosition);
  void Unhook(SpriteView* sprite);

  engine::ui::RectTransform* _progressSprite = nullptr;
  ComponentPoolFactory* _progressSpritePool = nullptr;
  std::vector<std::unique_ptr<Flight>> _flights;
  std::unordered_map<SpriteView*, Flight*> _spritesInAir;
};

}  // namespace Game
