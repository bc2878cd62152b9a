#pragma once

#include <memory>
#include <vector>

#include "game/flow/IStateDumpSource.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/LineController.h"
#include "game/places/entity/PlaceController.h"
#include "game/places/reception/ReceptionModel.h"
#include "game/places/reception/states/ReceptionState.h"

namespace Game {

class GameManager;
class ItemController;
class ItemReceptionController;
class ReceptionView;

// The gym's reception for one visit: its record, desks, queue, pile and upgrade spot. It is always bought,
// and has one state (waiting for upgrades). It shows in the state dump's places with its queue.
class ReceptionController : public EntityController,
                            public PlaceController<Level::Reception::ReceptionState>,
                            public IStateDumpSource {
 public:
  using ReceptionState = Level::Reception::ReceptionState;

  ReceptionController(ReceptionView& view, Context& context);
  ~ReceptionController() override;

  ReceptionView& View() const { return *_view; }
  ReceptionModel& Model() { return *_model; }
  const ReceptionModel& Model() const { return *_model; }
  const std::vector<std::unique_ptr<ItemReceptionController>>& Items() const { return _items; }
  ItemController& ItemCashPile() const { return *_itemCashPile; }
  ItemController& ItemBuyUpdate() const { return *_itemBuyUpdate; }
  LineController& Line() { return *_line; }
  const LineController& Line() const { return *_line; }

  void Dispose() override;
  void AddStateEntries(StateDump& dump) const override;

 private:
  ReceptionView* _view;
  GameManager* _gameManager;
  std::unique_ptr<ReceptionModel> _model;
  std::vector<std::unique_ptr<ItemReceptionController>> _items;
  std::unique_ptr<ItemController> _itemCashPile;
  std::unique_ptr<ItemController> _itemBuyUpdate;
  std::unique_ptr<LineController> _line;
  bool _disposed = false;
};

}  // namespace Game
