/*
 * Sells the elevator for cash. Initialize unlocks the model, shows the closed elevator with its
 * price label and registers the buy spot; ticks on that spot then feed _spend until the price is
 * covered. The final step saves the purchase, announces it and moves on to ElevatorPurchasedState.
 * Dispose takes the spot out of the registry again.
 */
#include "game/places/elevator/ElevatorReadyToPurchaseState.h"

#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/elevator/ElevatorPurchasedState.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlayerPause.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Elevator::ElevatorState {

ElevatorReadyToPurchaseState::ElevatorReadyToPurchaseState() = default;
ElevatorReadyToPurchaseState::~ElevatorReadyToPurchaseState() = default;

void ElevatorReadyToPurchaseState::Initialize() {
  ElevatorModel& model = _elevator->Model();
  model.SetIsLocked(false);
  model.SetChanged();
  SetLabelShown(true);
  ElevatorView& view = _elevator->View();
  view.HudView()->ReadyToPuchase();
  SetMeshesShown(true);
  view.HideWallsPurchasedState();
  view.HideWallsHiddenState();
  view.CloseDoor();
  // The event listened to below reports later changes, so the walls are first drawn from the
  // stored level.
  ShowOutsideWalls(StoredLvl());
  // Created before the spot's listener is added, because the handler dereferences it.
  _spend.emplace(GameConfig::Load());
  Listen<&ElevatorReadyToPurchaseState::OnPlayerOnItem>(_elevator->BuyUpdateItem().PLAYER_ON_ITEM);
  _gameManager->AddItem(&_elevator->BuyUpdateItem());
  Listen<&ElevatorReadyToPurchaseState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void ElevatorReadyToPurchaseState::OnLvlChanged(int lvl) {
  ShowOutsideWalls(lvl);
}

void ElevatorReadyToPurchaseState::OnPlayerOnItem(ItemController* /*item*/) {
  ElevatorModel& model = _elevator->Model();
  // Until Step reports the price as paid, the handler ends here and nothing is saved or announced.
  if (!_spend->Step(*_gameManager, model, model.PricePurchase,
                    _elevator->View().HudView()->node().position()))
    return;
  const GameModel& gameModel = _gameManager->Model;
  gameModel.SavePlaceIsPurchased(model.ID);
  // The flag is read back from storage, so the model holds what was really saved.
  model.SetIsPurchased(gameModel.LoadPlaceIsPurchased(model.ID));
  model.SetChanged();
  _elevator->View().PlayPurchaseVFX();
  _gameManager->FireElevatorPurchased();
  // Switching state can destroy this object, so the manager is held in a local for the pause that
  // follows.
  GameManager& gameManager = *_gameManager;
  _elevator->SwitchToState(std::make_unique<ElevatorPurchasedState>());
  PlayerPause::Pause(gameManager);
}

void ElevatorReadyToPurchaseState::Dispose() {
  ElevatorState::Dispose();
  // The spot belongs to the controller and outlives this state, so it has to be unregistered on
  // leaving.
  _gameManager->RemoveItem(&_elevator->BuyUpdateItem());
}

}  // namespace Game::Level::Elevator::ElevatorState
