#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/flow/IStateDumpSource.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/LineController.h"
#include "game/places/entity/PlaceController.h"
#include "game/places/toilets/ToiletModel.h"
#include "game/places/toilets/states/ToiletState.h"

namespace Game {

class ItemController;
class ItemToiletController;
class ToiletView;

// One post-workout room (WC, shower or changing room) for a gym visit: its record, its cabins with the
// free flag of each, its queue and its state machine (hidden, for sale, then bought). Customers come
// after their workout; a cabin serves a number of visits and then waits for a towel from the player.
class ToiletController : public PlaceController<Level::Toilet::ToiletState::ToiletState>,
                         public EntityController,
                         public IStateDumpSource {
 public:
  // A cabin and whether it is free for a customer, in the order of the cabin views.
  using CabineEntry = std::pair<ItemToiletController*, bool>;

  ToiletController(ToiletView& view, Context& context);
  ~ToiletController() override;

  ToiletModel& Model() { return *_model; }
  const ToiletModel& Model() const { return *_model; }
  ToiletView& View() const { return _view; }
  ItemController& ItemBuyUpdate() const { return *_itemBuyUpdate; }
  ItemController& ItemCashPile() const { return *_itemCashPile; }
  const std::vector<CabineEntry>& CabinesMap() const { return _cabinesMap; }
  LineController& Line() { return _line; }
  const LineController& Line() const { return _line; }

  // Marks a cabin of this room free or taken.
  void SetCabineFree(const ItemToiletController& cabin, bool isFree);
  bool IsCabineFree(const ItemToiletController& cabin) const;

  // The progress the room can give: its purchase.
  int GetTotalReward() const { return _model->PurchaseProgressReward; }
  // The first free cabin in view order, or null.
  ItemToiletController* GetAvailableCabine() const;
  // A customer can come now: a cabin or a queue place is free.
  bool CanTakeCustomer() const;
  // Whether the room's area is bought, as stored.
  bool IsAreaPurchased() const;

  // Leaves the current state, takes the spots and cabins out of the registry and lets go of the label.
  void Dispose() override;
  void AddStateEntries(StateDump& dump) const override;

 private:
  size_t IndexOf(const ItemToiletController& cabin) const;

  ToiletView& _view;
  std::unique_ptr<ToiletModel> _model;
  std::vector<std::unique_ptr<ItemToiletController>> _cabines;
  std::vector<CabineEntry> _cabinesMap;
  std::unique_ptr<ItemController> _itemBuyUpdate;
  std::unique_ptr<ItemController> _itemCashPile;
  LineController _line;
  bool _disposed = false;
};

}  // namespace Game
