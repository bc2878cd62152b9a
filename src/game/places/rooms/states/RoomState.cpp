/*
 * Gives the room states their injected dependencies and small helpers for showing or hiding parts
 * of the room and pausing the player. The view's parts are optional: a helper skips a label, wall
 * set, spot or pile that the room lacks.
 */
#include "game/places/rooms/states/RoomState.h"

#include "game/characters/player/PlayerController.h"
#include "game/characters/player/states/PlayerPauseState.h"
#include "game/economy/cash/CashPileView.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemView.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"

namespace Game::Level::Room::RoomState {

const InjectionTable& RoomState::InjectionPoints() const {
  // Derived states pass this table on as the base of their own, so a dependency added here reaches
  // them too.
  static const InjectionTable table = Inject::Points<RoomState>(
      State::InjectionPoints(), Inject::Protected<&RoomState::_room>(),
      Inject::Protected<&RoomState::_timer>(), Inject::Protected<&RoomState::_gameManager>(),
      Inject::Protected<&RoomState::_gameConfig>());
  return table;
}

void RoomState::ShowHud(bool value) const {
  if (EntityHudView* hud = _room->View().HudView()) hud->node().SetActive(value);
}

void RoomState::HideOutsideWalls() const {
  if (ConstructionItemView* walls = _room->View().OutsideWalls()) walls->HideAllMeshes();
}

void RoomState::ShowSpots(bool buyUpdate, bool cashPile) const {
  // The two flags are independent: a room for sale passes true and false, a bought one true and
  // true, a hidden one false twice.
  RoomView& view = _room->View();
  if (ItemView* spot = view.ItemBuyUpdateView()) spot->node().SetActive(buyUpdate);
  if (CashPileView* pile = view.CashPileView()) pile->node().SetActive(cashPile);
}

void RoomState::PausePlayer() const {
  // Without a player there is nobody to pause, and the call does nothing.
  if (_gameManager->Player != nullptr)
    _gameManager->Player->SwitchToState<Player::PlayerState::PlayerPauseState>();
}

}  // namespace Game::Level::Room::RoomState
