#pragma once

#include <memory>

#include "game/flow/IStateDumpSource.h"
#include "game/places/elevator/ElevatorModel.h"
#include "game/places/elevator/ElevatorView.h"
#include "game/places/elevator/states/ElevatorState.h"
#include "game/places/entity/PlaceController.h"

namespace Game {

class ItemController;

// The elevator to the next gym: shown once its area is bought, locked until the player reaches the
// gym's highest level, then bought with cash. Once bought its gym-list spot opens the gym selection.
// Gym h's elevator is numbered h + 1, after the gym it leads to (Hotel2Elevator3). The last gym's
// elevator is bought the same way and leads back to the gym list, where every other gym is offered.
class ElevatorController : public PlaceController<Level::Elevator::ElevatorState::ElevatorState>,
                           public IStateDumpSource {
 public:
  ElevatorController(ElevatorView& view, Context& context);
  ~ElevatorController() override;

  // Leaves the current state and lets go of the label, which outlives the controller in the scene.
  void Dispose() override;

  void AddStateEntries(StateDump& dump) const override;

  ElevatorModel& Model() { return *_model; }
  ElevatorView& View() const { return _view; }
  ItemController& ShowHudItem() const { return *_showHudItem; }
  ItemController& BuyUpdateItem() const { return *_buyUpdateItem; }

  static bool IsPurchasable(int lvl, int targetLvl) { return lvl >= targetLvl; }
  // Whether the gym list offers a gym from here: the next gym, or from the last gym any other gym of the
  // list that the build has.
  bool LeadsToAGym() const;

 private:
  ElevatorView& _view;
  std::unique_ptr<ElevatorModel> _model;
  std::unique_ptr<ItemController> _showHudItem;
  std::unique_ptr<ItemController> _buyUpdateItem;
};

}  // namespace Game
