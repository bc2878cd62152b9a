#pragma once

#include <vector>

#include "game/flow/Module.h"
#include "game/places/items/WorkSpotRingModuleView.h"

namespace Game {

class FloorRingView;
class GameManager;
class ItemController;
class Timer;

// A ring on the floor around every item that waits for the player's work (a desk with a customer to
// check in, a used machine, a cabin out of towels, a towel pile), as wide as the reach the player must
// come within, so it is plain where to stop. The ring of the item being worked stays, in the worked
// colour, although the player takes that item out of the registry while working it. It reads the game
// manager's item registry after every frame and changes nothing in the game.
class WorkSpotRingModule : public Module<WorkSpotRingModuleView> {
 public:
  explicit WorkSpotRingModule(WorkSpotRingModuleView* view);

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

  // The items ringed after the last frame, in registration order, the one being worked last.
  const std::vector<const ItemController*>& Ringed() const { return _ringed; }
  // The ring drawn for the item at that index of Ringed().
  const FloorRingView& RingOf(size_t index) const { return *_rings.at(index); }

  // Kinds of item that are worked by standing at them while their countdown runs.
  static bool WaitsForPlayer(const ItemController& item);

 private:
  void OnPostTick();
  void Draw(size_t index, const ItemController& item, const glm::vec3* player);
  FloorRingView* Ring(size_t index);

  GameManager* _gameManager = nullptr;
  Timer* _timer = nullptr;
  std::vector<const ItemController*> _ringed;
  std::vector<const ItemController*> _before;
  std::vector<FloorRingView*> _rings;
  size_t _shown = 0;
};

}  // namespace Game
