#include "game/guide/GuideTargets.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/flow/GameManager.h"
#include "game/guide/GuidePlaces.h"
#include "game/places/entity/EntityModel.h"
#include "game/places/items/ItemController.h"
#include "game/places/items/ItemRoomController.h"
#include "game/places/items/ItemToiletController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/toilets/ToiletController.h"

namespace Game {

const ItemController* GuideTargets::For(GuideStep step) const {
  switch (step) {
    case GuideStep::Desk:
      return Desk();
    case GuideStep::Room:
      return Room();
    case GuideStep::Cash:
      return Cash();
    case GuideStep::Purchase:
      // Post-workout rooms have a step of their own; the first purchase is another place when one is for
      // sale.
      if (const ItemController* spot = CheapestSpot(false, false)) return spot;
      return CheapestSpot(false, true);
    case GuideStep::Upgrade:
      return CheapestSpot(true, false);
    case GuideStep::PostWorkoutRoom:
      return CheapestSpot(false, true);
    case GuideStep::Towel:
      return Towel();
  }
  return nullptr;
}

// The player takes the item it works out of the registry until it walks off, so the item shown, while the
// player stands on it, counts as offered too.
bool GuideTargets::Offered(const ItemController* item) const {
  const auto& items = _gameManager.Items();
  if (std::find(items.begin(), items.end(), item) != items.end()) return true;
  const engine::Node* player = _gameManager.PlayerNode();
  return item == _shown && player != nullptr && item->IsUnder(player->position());
}

// The desk the player is asked to, else the first desk, where the queue starts.
const ItemController* GuideTargets::Desk() const {
  for (const ItemController* desk : _places.Desks())
    if (Offered(desk)) return desk;
  return _places.Desks().empty() ? nullptr : _places.Desks().front();
}

// A machine waiting to be cleaned, else the machine of the first room a customer was sent to.
const ItemController* GuideTargets::Room() const {
  for (const ItemController* machine : _places.Machines())
    if (machine->Model().Duration > 0.0f) return machine;
  for (const RoomController* room : _gameManager.Rooms) {
    if (room->Items().empty()) continue;
    for (const auto& [customer, assigned] : _gameManager.CustomerRoomMap)
      if (assigned == room) return room->Items().front().get();
  }
  return nullptr;
}

const ItemController* GuideTargets::Cash() const {
  for (const GuidePlaces::Pile& pile : _places.Piles())
    if (pile.model->Cash >= 1) return pile.item;
  return nullptr;
}

// The player puts back into the registry whatever spot it stood on, so a spot can stay registered after
// its place stopped offering an upgrade: the place's own record has the last word.
const ItemController* GuideTargets::CheapestSpot(bool bought, bool postWorkoutRoom) const {
  const int progress = bought ? _gameManager.Model.LoadProgress() : 0;
  auto upgradable = [progress](const EntityModel& place) {
    return !place.IsMaxed() && progress >= place.TargetUpdateProgress;
  };
  const GuidePlaces::Place* cheapest = nullptr;
  for (const GuidePlaces::Place& place : _places.Places()) {
    if (place.model->IsPurchased() != bought || place.postWorkoutRoom != postWorkoutRoom) continue;
    if (!Offered(place.spot) || (bought && !upgradable(*place.model))) continue;
    if (cheapest == nullptr || place.model->RemainingPrice() < cheapest->model->RemainingPrice())
      cheapest = &place;
  }
  return cheapest != nullptr ? cheapest->spot : nullptr;
}

// A cabin waiting for a towel; with no towel in hand, first a towel pile to take one from.
const ItemController* GuideTargets::Towel() const {
  const ItemController* cabin = nullptr;
  for (const ToiletController* toilet : _places.PostWorkoutRooms()) {
    if (!toilet->Model().IsPurchased()) continue;
    for (const auto& [candidate, free] : toilet->CabinesMap())
      if (!candidate->IsAvailable()) {
        cabin = candidate;
        break;
      }
    if (cabin != nullptr) break;
  }
  if (cabin == nullptr) return nullptr;
  const auto& carried = _gameManager.Model.Inventories;
  if (std::find(carried.begin(), carried.end(), InventoryType::Towel) != carried.end()) return cabin;
  for (const ItemController* pile : _places.TowelPiles())
    if (pile->Model().Duration > 0.0f) return pile;
  return cabin;
}

}  // namespace Game
