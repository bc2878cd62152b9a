#pragma once

#include <memory>
#include <vector>

#include "game/flow/IStateDumpSource.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/PlaceController.h"
#include "game/places/utility/UtilityModel.h"
#include "game/places/utility/UtilityView.h"
#include "game/places/utility/states/UtilityState.h"

namespace Game {

class ItemController;
class ItemUtilityController;

// A utility station: free, it shows up fully stocked once its area is bought and the gym's progress has
// reached its target. Each pile hands out one towel per pickup and rests a moment before the next.
// Nothing of it is stored; every level start decides again from its area and the stored progress.
// Every gym has at most one station of a kind, numbered 0 (Hotel2Utility0).
class UtilityController : public PlaceController<Level::Utility::UtilityState::UtilityState>,
                          public EntityController,
                          public IStateDumpSource {
 public:
  UtilityController(UtilityView& view, Context& context);
  ~UtilityController() override;

  void Dispose() override;

  void AddStateEntries(StateDump& dump) const override;

  UtilityModel& Model() { return *_model; }
  const UtilityModel& Model() const { return *_model; }
  UtilityView& View() const { return _view; }
  // The piles, one per pile view in the view's order.
  const std::vector<ItemController*>& Items() const { return _items; }

 private:
  UtilityView& _view;
  std::unique_ptr<UtilityModel> _model;
  std::vector<std::unique_ptr<ItemUtilityController>> _piles;
  std::vector<ItemController*> _items;
};

}  // namespace Game
