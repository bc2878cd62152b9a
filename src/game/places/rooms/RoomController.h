#pragma once

#include <memory>
#include <vector>

#include "game/flow/IStateDumpSource.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/PlaceController.h"
#include "game/places/rooms/RoomModel.h"
#include "game/places/rooms/states/RoomState.h"

namespace Game {

class GameManager;
class ItemController;
class ItemRoomController;
class RoomView;

// One workout room for a gym visit: its record, its machines and spots, and its state machine (hidden,
// for sale, then available, occupied and used in turn). It shows in the state dump's places.
class RoomController : public EntityController,
                       public PlaceController<Level::Room::RoomState::RoomState>,
                       public IStateDumpSource {
 public:
  using RoomState = Level::Room::RoomState::RoomState;

  RoomController(RoomView& view, Context& context);
  ~RoomController() override;

  RoomModel& Model() { return *_model; }
  const RoomModel& Model() const { return *_model; }
  RoomView& View() const { return *_view; }
  const std::vector<std::unique_ptr<ItemRoomController>>& Items() const { return _items; }
  ItemController& ItemCashPile() const { return *_itemCashPile; }
  ItemController& ItemBuyUpdate() const { return *_itemBuyUpdate; }

  // The room can take a new customer: set when it becomes available, cleared by the desk that reserves it.
  bool IsAvailable = false;

  // The progress the room can give in all: its purchase and every upgrade.
  int GetTotalReward() const;
  // Whether the room's area is bought, as stored.
  bool IsAreaPurchased() const;

  void Dispose() override;
  void AddStateEntries(StateDump& dump) const override;

 private:
  RoomView* _view;
  GameManager* _gameManager;
  std::unique_ptr<RoomModel> _model;
  std::vector<std::unique_ptr<ItemRoomController>> _items;
  std::unique_ptr<ItemController> _itemCashPile;
  std::unique_ptr<ItemController> _itemBuyUpdate;
  bool _disposed = false;
};

}  // namespace Game
