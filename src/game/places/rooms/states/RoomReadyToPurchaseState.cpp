#include "game/places/rooms/states/RoomReadyToPurchaseState.h"

#include "engine/Node.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/framework/Inject.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PurchasePop.h"
#include "game/places/items/ItemController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/rooms/states/RoomAvailableState.h"
#include "game/shell/BMUtils.h"

namespace Game::Level::Room::RoomState {

const InjectionTable& RoomReadyToPurchaseState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<RoomReadyToPurchaseState>(
      RoomState::InjectionPoints(), Inject::Private<&RoomReadyToPurchaseState::_gameView>());
  return table;
}

void RoomReadyToPurchaseState::Initialize() {
  ShowHud(true);
  if (EntityHudView* hud = _room->View().HudView()) hud->ReadyToPuchase();
  RoomView& view = _room->View();
  if (engine::Node* meshes = view.MeshesHolder()) meshes->SetActive(false);
  HideOutsideWalls();
  ShowSpots(true, false);
  view.HideWallsPurchasedState();
  OnLvlChanged(_gameManager->Model.LoadLvl());
  _spend.emplace(*_gameConfig);
  Listen<&RoomReadyToPurchaseState::PlayerOnItem>(_room->ItemBuyUpdate().PLAYER_ON_ITEM);
  _gameManager->AddItem(&_room->ItemBuyUpdate());
  Listen<&RoomReadyToPurchaseState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void RoomReadyToPurchaseState::Dispose() {
  RoomState::Dispose();
  _gameManager->RemoveItem(&_room->ItemBuyUpdate());
}

void RoomReadyToPurchaseState::OnLvlChanged(int lvl) {
  _room->View().UpdateWallsHiddenState(lvl);
}

void RoomReadyToPurchaseState::PlayerOnItem(ItemController* /*item*/) {
  RoomModel& model = _room->Model();
  RoomView& view = _room->View();
  const glm::vec3 hudPosition =
      view.HudView() != nullptr ? view.HudView()->node().position() : view.node().position();
  if (!_spend->Step(*_gameManager, model, model.PricePurchase, hudPosition)) return;

  BMUtils::PlaySFX("SFX_Unlock");
  engine::Node& node = view.node();
  PurchasePop::Play(node);
  _gameManager->Model.SavePlaceIsPurchased(model.ID);
  model.SetIsPurchased(_gameManager->Model.LoadPlaceIsPurchased(model.ID));
  model.SetChanged();
  // Every fourth room (3, 7, 11, ...) is bought without the camera moving to it.
  if (view.Config().Number % 4 != 3 && _gameView->CameraController != nullptr) {
    _gameView->CameraController->SetTarget(&node);
    _gameView->CameraController->ZoomIn(true);
  }
  const glm::vec3 playerPosition =
      _gameManager->Player != nullptr ? _gameManager->Player->Node().position() : node.position();
  _gameManager->FireAddGameProgress(playerPosition, model.PurchaseProgressReward);
  _room->SwitchToState<RoomAvailableState>();
  PausePlayer();
}

}  // namespace Game::Level::Room::RoomState
