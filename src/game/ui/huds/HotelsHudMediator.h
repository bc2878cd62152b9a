#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "game/flow/IStateDumpSource.h"
#include "game/ui/Mediator.h"
#include "game/ui/huds/HotelsHudView.h"

namespace Game {

class GameConfig;
class GameManager;
class GameStateManager;
class HotelSlotView;
class HudManager;

// The gym selection: lists the configured gyms that exist in the build, marks the current one, and
// moves the player to the chosen gym through the load-level state. While shown it is in the state
// dump's "screens", with where its buttons are, so the autoplay player can press them.
class HotelsHudMediator : public Mediator<HotelsHudView>, public IStateDumpSource {
 public:
  const InjectionTable& InjectionPoints() const override;

  void Show() override;
  void Hide() override;

  void InsantiateSlots();
  void OnSlotClick(int hotelSceneIndex);
  void OnCloseButtonClick();

  const std::vector<HotelSlotView*>& Slots() const { return _slots; }

  void AddStateEntries(StateDump& dump) const override;

 private:
  GameConfig* _config = nullptr;
  GameManager* _gameManager = nullptr;
  GameStateManager* _gameStateManager = nullptr;
  HudManager* _hudManager = nullptr;
  std::vector<HotelSlotView*> _slots;
  engine::Signal<>::Id _closeClick = 0;
};

}  // namespace Game
