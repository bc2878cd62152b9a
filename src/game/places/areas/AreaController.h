#pragma once

#include <memory>

#include "game/flow/IStateDumpSource.h"
#include "game/places/areas/AreaModel.h"
#include "game/places/areas/AreaView.h"
#include "game/places/areas/states/AreaState.h"
#include "game/places/entity/PlaceController.h"

namespace Game {

class ItemController;

// One area of the gym: locked until the player's level reaches its required level, then bought with
// cash on its purchase spot. Built by the entity module, which starts every area only once all exist.
class AreaController : public PlaceController<Level::Area::AreaState::AreaState>, public IStateDumpSource {
 public:
  AreaController(AreaView& view, Context& context);
  ~AreaController() override;

  // Leaves the current state and lets go of the label, which outlives the controller in the scene.
  void Dispose() override;

  void AddStateEntries(StateDump& dump) const override;

  AreaModel& Model() { return *_model; }
  AreaView& View() const { return _view; }
  ItemController& ItemBuyUpdate() const { return *_itemBuyUpdate; }
  int Number() const { return _number; }

  // Shows the label while the player is at most one level short; true once lvl reaches targetLvl.
  bool IsPurchasable(int lvl, int targetLvl);

 private:
  AreaView& _view;
  std::unique_ptr<AreaModel> _model;
  std::unique_ptr<ItemController> _itemBuyUpdate;
  int _number;
};

}  // namespace Game
