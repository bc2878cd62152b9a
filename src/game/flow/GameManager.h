#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "game/flow/CashPilePlace.h"
#include "game/flow/GameModel.h"
#include "game/framework/Event.h"
#include "game/framework/IDisposable.h"
#include "game/framework/Injectable.h"
#include "game/kinds/InventoryType.h"

namespace Game {

class GameConfig;
class ItemController;
class PlayerController;
class ReceptionController;
class RoomController;
class ToiletController;
class AreaController;
class CleanerController;
class ElevatorController;
class EntityController;
class UnitController;
class IStateDumpSource;
}  // namespace Game

namespace engine {
class Node;
}

namespace Game {

// The hub of one played gym: the live game model, the registries of its places, characters and items,
// and the events that decouple places, economy and HUD. It has no behaviour over time of its own. The
// place registries are filled by the level modules; their queries come with the places they search.
class GameManager : public Injectable, public IDisposable {
 public:
  explicit GameManager(const GameConfig& config);
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  GameModel Model;
  PlayerController* Player = nullptr;
  ReceptionController* Reception = nullptr;
  std::vector<RoomController*> Rooms;
  std::vector<ToiletController*> Toilets;
  std::vector<AreaController*> Areas;
  std::vector<CleanerController*> Cleaners;
  ElevatorController* Elevator = nullptr;
  std::vector<EntityController*> Entities;
  // The earning places in the order they were built: the reception, the workout rooms, the post-workout
  // rooms.
  std::vector<CashPilePlace> CashPilePlaces;
  std::map<UnitController*, RoomController*> CustomerRoomMap;

  Event<glm::vec3, int> ADD_GAME_PROGRESS;
  Event<int> PROGRESS_CHANGED;
  Event<int> LEVEL_CHANGED;
  Event<AreaController*> AREA_PURCHASED;
  Event<glm::vec3> FLY_TO_REMOVE_CASH;
  Event<> ITEM_ADDED;
  Event<glm::vec3, int> ON_NOTIFICATION_NEED_LVL;
  Event<InventoryType, glm::vec3, glm::vec3, float> FLY_INVENTORY_ITEM;
  Event<> ELEVATOR_PURCHASED;

  void Dispose() override {}

  // The live proximity items, in registration order. Adding one already registered does nothing;
  // a new one raises ITEM_ADDED. Removing keeps the order of the others.
  void AddItem(ItemController* item);
  void RemoveItem(ItemController* item);
  const std::vector<ItemController*>& Items() const { return _items; }

  // What shows itself in --dump-state (see StateDump.h), in registration order. Adding one already
  // registered does nothing; a source removes itself before it goes.
  void AddStateDumpSource(IStateDumpSource* source);
  void RemoveStateDumpSource(IStateDumpSource* source);
  const std::vector<IStateDumpSource*>& StateDumpSources() const { return _stateDumpSources; }

  // The player view's node, or none before the player is made.
  const engine::Node* PlayerNode() const;

  // The queries scan their registry and return the first match in registration order, not the nearest.
  // They measure from the player view's node; without a player nothing is near.
  // Registered items other than cash piles that hold the player within their radius.
  ItemController* FindClosestUsedItem() const;
  // Registered cash piles that hold the player within their radius.
  ItemController* FindClosestCollectibles() const;
  // Places that turn the camera, whose node is within radius of the player.
  EntityController* FindClosestEntity(float radius) const;
  // A machine of that area waiting for cleaning (countdown above 0): exactly a room's machine, not a kind
  // derived from it. A machine that stays registered once cleaned is not offered; a cleaner takes what it
  // finds out of the registry, so no other cleaner is offered it.
  ItemController* FindUsedItemForCleaner(int area) const;
  // The area with that number; none (with the error "Error. Area " + number + " not found") otherwise.
  AreaController* FindArea(int number) const;

  // An award: its points are stored as pending at once, so they count even when the game stops before
  // its stars land, then ADD_GAME_PROGRESS shows them. Nothing happens below 1 point.
  void FireAddGameProgress(glm::vec3 position, int progressDelta);
  // Shows points stored as pending earlier (a room upgrade's reward is owed from its payment, its stars
  // fly once its look is chosen).
  void ShowPendingProgress(glm::vec3 position, int progressDelta) {
    ADD_GAME_PROGRESS.Invoke(position, progressDelta);
  }
  void FireProgressChanged(int progress) { PROGRESS_CHANGED.Invoke(progress); }
  // Also writes "LEVEL_CHANGED" to the engine log, whatever the log switch says.
  void FireLevelChanged(int lvl);
  void FireAreaPurchased(AreaController* area) { AREA_PURCHASED.Invoke(area); }
  void FireFlyToRemoveCash(glm::vec3 endPosition) { FLY_TO_REMOVE_CASH.Invoke(endPosition); }
  void FireNotificationNeedLvl(glm::vec3 itemPosition, int lvl) {
    ON_NOTIFICATION_NEED_LVL.Invoke(itemPosition, lvl);
  }
  void FireFlyInventoryItem(InventoryType type, glm::vec3 startPosition, glm::vec3 endPosition,
                            float flyTime) {
    FLY_INVENTORY_ITEM.Invoke(type, startPosition, endPosition, flyTime);
  }
  void FireElevatorPurchased() { ELEVATOR_PURCHASED.Invoke(); }

  // The first workout room, in registration order, that can take a customer now; null when none can.
  RoomController* FindAvailableRoom() const;
  // A bought post-workout room of that area that can take a customer: the first, in registration order,
  // with a free cabin, else the first with a free queue place; null when none can.
  ToiletController* FindToilet(int area) const;

  // Strictly closer than radius, in three dimensions.
  static bool IsWithin(const glm::vec3& a, const glm::vec3& b, float radius);

 private:
  std::vector<ItemController*> _items;
  std::vector<IStateDumpSource*> _stateDumpSources;
};

}  // namespace Game
