#pragma once

#include <vector>

#include "game/flow/IStateDumpSource.h"
#include "game/ui/Mediator.h"
#include "game/ui/huds/RoomUpgradeHudView.h"

namespace Game {

class GameManager;
class GameView;
class HudManager;
class RoomController;
class RoomSlotView;

// After a room upgrade: the player picks the machine's look, which is stored and shown at once, and the
// upgrade's progress is given as the screen closes. Picking a look is the only way out; a room that has no
// looks to offer closes the screen at once, so the player is never left without a joystick. While shown it
// is in the state dump's "screens" with its looks' buttons.
class RoomUpgradeHudMediator : public Mediator<RoomUpgradeHudView>, public IStateDumpSource {
 public:
  static constexpr float kPopDuration = 0.2f;
  static constexpr float kSlotPopDuration = 0.5f;
  static constexpr float kSlotSpacing = 420.0f;

  explicit RoomUpgradeHudMediator(RoomController* room);
  ~RoomUpgradeHudMediator() override;

  const InjectionTable& InjectionPoints() const override;
  void Show() override;
  void Hide() override;

  void InsantiateSlots();
  void OnSlotClick(int visualIndex);
  void OnCloseButtoClick();

  const std::vector<RoomSlotView*>& Slots() const { return _slots; }

  void AddStateEntries(StateDump& dump) const override;

 private:
  void SetJoystick(bool enabled) const;

  GameManager* _gameManager = nullptr;
  GameView* _gameView = nullptr;
  HudManager* _hudManager = nullptr;
  RoomController* _room;
  std::vector<RoomSlotView*> _slots;
  bool _closed = false;
};

}  // namespace Game
