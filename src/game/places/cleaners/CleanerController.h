#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "game/flow/IStateDumpSource.h"
#include "game/places/cleaners/CleanerModel.h"
#include "game/places/cleaners/CleanerView.h"
#include "game/places/cleaners/states/CleanerState.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/PlaceController.h"

namespace Game {

class ItemController;

// A hireable cleaner bound to one area: a purchase spot until hired, then a worker that walks from its
// home point to each used machine of its area, cleans it and walks home. Its spot stays to upgrade its
// walking speed. It turns no camera (sign 0).
class CleanerController : public EntityController,
                          public PlaceController<Level::Cleaner::CleanerState::CleanerState>,
                          public IStateDumpSource {
 public:
  CleanerController(CleanerView& view, Context& context);
  ~CleanerController() override;

  // Leaves the current state, takes the spot out of the registry and lets go of the label, which
  // outlives the controller in the scene.
  void Dispose() override;

  void AddStateEntries(StateDump& dump) const override;

  CleanerModel& Model() { return *_model; }
  const CleanerModel& Model() const { return *_model; }
  CleanerView& View() const { return _view; }
  Level::Unit::CleanerUnitView& UnitView() const { return *_unitView; }
  ItemController& ItemBuyUpdate() const { return *_itemBuyUpdate; }
  // Whether the cleaner's area is bought, as stored.
  bool IsAreaPurchased() const;

  // The home point: where the character stood when the gym was built.
  glm::vec3 InitialPosition{0.0f};

 private:
  CleanerView& _view;
  Level::Unit::CleanerUnitView* _unitView;
  std::unique_ptr<CleanerModel> _model;
  std::unique_ptr<ItemController> _itemBuyUpdate;
  bool _disposed = false;
};

}  // namespace Game
