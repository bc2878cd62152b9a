#pragma once

#include <memory>
#include <vector>

#include "game/flow/IStateDumpSource.h"
#include "game/framework/Context.h"
#include "game/framework/Injector.h"
#include "game/framework/StateManager.h"
#include "game/places/entity/EntityController.h"
#include "game/places/reception/LineController.h"
#include "game/places/reception/ReceptionModel.h"
#include "game/places/reception/states/ReceptionState.h"

namespace Game {

class GameManager;
class ItemController;
class ItemReceptionController;
class ReceptionView;

// The gym's reception for one visit: its record, desks, queue, pile and upgrade spot. It is always bought,
// and has one state (waiting for upgrades). It shows in the state dump's places with its queue.
class ReceptionController : public EntityController, public IStateDumpSource {
 public:
  using ReceptionState = Level::Reception::ReceptionState;

  ReceptionController(ReceptionView* view, Context* context);
  ~ReceptionController() override;
  ReceptionController(const ReceptionController&) = delete;
  ReceptionController& operator=(const ReceptionController&) = delete;

  ReceptionView& View() const { return *_view; }
  ReceptionModel& Model() { return *_model; }
  const ReceptionModel& Model() const { return *_model; }
  const std::vector<std::unique_ptr<ItemReceptionController>>& Items() const { return _items; }
  ItemController& ItemCashPile() const { return *_itemCashPile; }
  ItemController& ItemBuyUpdate() const { return *_itemBuyUpdate; }
  LineController& Line() { return *_line; }
  const LineController& Line() const { return *_line; }

  template <class T>
  void SwitchToState() {
    _stateManager->SwitchToState<T>();
  }

  void Dispose() override;
  void AddStateEntries(StateDump& dump) const override;

 private:
  ReceptionView* _view;
  GameManager* _gameManager;
  std::unique_ptr<Context> _context;
  std::unique_ptr<Injector> _injector;
  std::unique_ptr<StateManager<ReceptionState>> _stateManager;
  std::unique_ptr<ReceptionModel> _model;
  std::vector<std::unique_ptr<ItemReceptionController>> _items;
  std::unique_ptr<ItemController> _itemCashPile;
  std::unique_ptr<ItemController> _itemBuyUpdate;
  std::unique_ptr<LineController> _line;
  bool _disposed = false;
};

}  // namespace Game
