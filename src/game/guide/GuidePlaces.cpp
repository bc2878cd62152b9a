/*
 * Flattens the game manager's registries into lists of plain pointers, so the guide can go through
 * places, piles and machines without visiting each registry again. Nothing here is owned: the
 * controllers, their models and their items must outlive this object. The towel piles come from a
 * scan of all entities that keeps only the towel items of utility stations.
 */
#include "game/guide/GuidePlaces.h"

#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/items/ItemReceptionController.h"
#include "game/places/items/ItemRoomController.h"
#include "game/places/reception/ReceptionController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/utility/UtilityController.h"

namespace Game {

// The order of these loops is the order of the lists. Two rooms, one toilet, one area and a
// reception give five places but four piles, as an area adds no pile.
GuidePlaces::GuidePlaces(const GameManager& gameManager) {
  for (RoomController* room : gameManager.Rooms) {
    _places.push_back({&room->Model(), &room->ItemBuyUpdate(), false});
    _piles.push_back({&room->Model(), &room->ItemCashPile()});
    for (const auto& machine : room->Items()) _machines.push_back(machine.get());
  }
  for (ToiletController* toilet : gameManager.Toilets) {
    // Only toilets set the flag that marks a place as a post-workout room.
    _places.push_back({&toilet->Model(), &toilet->ItemBuyUpdate(), true});
    _piles.push_back({&toilet->Model(), &toilet->ItemCashPile()});
    _postWorkoutRooms.push_back(toilet);
  }
  for (AreaController* area : gameManager.Areas)
    _places.push_back({&area->Model(), &area->ItemBuyUpdate(), false});
  for (CleanerController* cleaner : gameManager.Cleaners)
    _places.push_back({&cleaner->Model(), &cleaner->ItemBuyUpdate(), false});
  // A gym without an elevator simply adds no place for it.
  if (ElevatorController* elevator = gameManager.Elevator)
    _places.push_back({&elevator->Model(), &elevator->BuyUpdateItem(), false});
  // Without a reception, _reception stays null and the desk list stays empty.
  if (ReceptionController* reception = gameManager.Reception) {
    _places.push_back({&reception->Model(), &reception->ItemBuyUpdate(), false});
    _piles.push_back({&reception->Model(), &reception->ItemCashPile()});
    _reception = &reception->Model();
    for (const auto& desk : reception->Items()) _desks.push_back(desk.get());
  }
  // Utility stations are places of their own kind, found among the places that turn the camera.
  for (EntityController* entity : gameManager.Entities)
    if (const auto* utility = dynamic_cast<const UtilityController*>(entity))
      for (const ItemController* pile : utility->Items())
        if (pile->Type() == ItemType::UtilityTowel) _towelPiles.push_back(pile);
}

}  // namespace Game
