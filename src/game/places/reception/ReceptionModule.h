#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/flow/Module.h"
#include "game/framework/IObserver.h"
#include "game/places/reception/ReceptionModuleView.h"

namespace engine {
class Node;
}

namespace Game {

class Context;
class GameManager;
class GameView;
class ItemController;
class LevelView;
class ReceptionController;
class RoomController;
class Timer;
class UnitController;

// Runs the reception for one gym visit: keeps its queue full of customers, reserves a free room for each
// desk in service, checks the front customer in when a desk's countdown ends (the player's or a
// receptionist's), and hires receptionists as the reception's level rises. Customers and receptionists
// come from pools and go back to them.
class ReceptionModule : public Module<ReceptionModuleView>, public IObserver {
 public:
  explicit ReceptionModule(ReceptionModuleView* view);
  ~ReceptionModule() override;

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

  void UpdateReceptionistsCount();
  void AddCustomerToLine();
  UnitController* CreateReceptionist(ItemController* item, const glm::vec3& startPosition);
  UnitController* CreateCustomer(engine::Node* place);

  void OnTick();
  void OnItemFinished(ItemController* item);
  void OnCustomerWalkIn(RoomController* room);
  void OnCustomerRemove(UnitController* customer);
  void OnObjectChanged(IObservable& observable) override;

  ReceptionController* Reception() const { return _reception.get(); }
  // Desks in service, in the order they joined, with the room reserved for each (or null).
  const std::vector<std::pair<ItemController*, RoomController*>>& ItemsMap() const { return _itemsMap; }
  const std::vector<std::pair<ItemController*, std::unique_ptr<UnitController>>>& ReceptionistMap() const {
    return _receptionistMap;
  }
  const std::vector<std::unique_ptr<UnitController>>& Customers() const { return _customers; }

 private:
  bool HasReceptionist(const ItemController* item) const;

  Timer* _timer = nullptr;
  Context* _context = nullptr;
  GameManager* _gameManager = nullptr;
  LevelView* _levelView = nullptr;
  GameView* _gameView = nullptr;
  std::vector<std::pair<ItemController*, RoomController*>> _itemsMap;
  // The desks as a tick found them; OnTick is never re-entered.
  std::vector<std::pair<ItemController*, RoomController*>> _tickDesks;
  std::vector<std::pair<ItemController*, std::unique_ptr<UnitController>>> _receptionistMap;
  std::vector<std::unique_ptr<UnitController>> _customers;
  std::unique_ptr<ReceptionController> _reception;
  int _receptionLvl = 0;
};

}  // namespace Game
