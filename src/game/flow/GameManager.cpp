/*
 * Answers lookups over one gym's places and items and passes awards and level changes on as
 * events. Each lookup is a linear scan that stops as soon as its answer is settled, so the order
 * of registration decides between several matches. The searches around the player take their
 * position from PlayerNode and give null without it. The lists hold plain pointers that are not
 * deleted here, so an object must leave its list before it is destroyed.
 */
#include "game/flow/GameManager.h"

#include <algorithm>

#include "engine/log/EngineLog.h"
#include "engine/scene/Node.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/flow/GameConfig.h"
#include "game/flow/Log.h"
#include "game/places/areas/AreaController.h"
#include "game/places/entity/EntityController.h"
#include "game/places/items/ItemController.h"
#include "game/places/items/ItemRoomController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/toilets/ToiletController.h"

namespace Game {

RoomController* GameManager::FindAvailableRoom() const {
  for (RoomController* room : Rooms)
    if (room->IsAvailable) return room;
  return nullptr;
}

// Not just the first bought room, on purpose: a customer queues only when no room has a free cabin.
ToiletController* GameManager::FindToilet(int area) const {
  ToiletController* queueing = nullptr;
  for (ToiletController* toilet : Toilets) {
    if (!toilet->Model().IsPurchased() || toilet->Model().Area != area) continue;
    if (toilet->GetAvailableCabine() != nullptr) return toilet;
    // Remembers the first room with a queue place while the scan goes on. With a full first room
    // that has a queue place and a second room with a free cabin, the second is returned; the
    // first is the answer only when no later room has a cabin.
    if (queueing == nullptr && toilet->Line().GetAvailablePlace() != nullptr) queueing = toilet;
  }
  return queueing;
}

GameManager::GameManager(const GameConfig& config) : Model(GameModel::Load(config)) {}

void GameManager::AddItem(ItemController* item) {
  if (std::find(_items.begin(), _items.end(), item) != _items.end()) return;
  _items.push_back(item);
  // Raised after the item is in the list, so a listener that reads Items() already finds it.
  ITEM_ADDED.Invoke();
}

void GameManager::RemoveItem(ItemController* item) {
  auto it = std::find(_items.begin(), _items.end(), item);
  // Erasing moves the later entries down one slot, so a loop over Items() must not remove items as
  // it goes. An item that is not registered is ignored.
  if (it != _items.end()) _items.erase(it);
}

ItemController* GameManager::FindClosestUsedItem() const {
  const engine::Node* playerNode = PlayerNode();
  if (playerNode == nullptr) return nullptr;
  const glm::vec3 player = playerNode->position();
  for (ItemController* item : _items)
    if (item->Type() != ItemType::CashPile && item->IsUnder(player)) return item;
  return nullptr;
}

ItemController* GameManager::FindClosestCollectibles() const {
  const engine::Node* playerNode = PlayerNode();
  if (playerNode == nullptr) return nullptr;
  const glm::vec3 player = playerNode->position();
  for (ItemController* item : _items)
    if (item->Type() == ItemType::CashPile && item->IsUnder(player)) return item;
  return nullptr;
}

EntityController* GameManager::FindClosestEntity(float radius) const {
  const engine::Node* playerNode = PlayerNode();
  if (playerNode == nullptr) return nullptr;
  const glm::vec3 player = playerNode->position();
  for (EntityController* entity : Entities)
    if (IsWithin(entity->GameObject().position(), player, radius)) return entity;
  return nullptr;
}

ItemController* GameManager::FindUsedItemForCleaner(int area) const {
  for (ItemController* item : _items) {
    // typeid on the dereferenced item gives its run-time class, so the static_cast below is
    // reached only by objects that really are an ItemRoomController.
    if (typeid(*item) != typeid(ItemRoomController)) continue;
    // The countdown too, on purpose: a machine still registered after its countdown ran out is clean.
    if (static_cast<ItemRoomController*>(item)->Area == area && item->Type() == ItemType::Clean &&
        item->Model().Duration > 0.0f)
      return item;
  }
  return nullptr;
}

AreaController* GameManager::FindArea(int number) const {
  for (AreaController* area : Areas)
    if (area->Number() == number) return area;
  Log::Error("Error. Area " + std::to_string(number) + " not found");
  return nullptr;
}

void GameManager::AddStateDumpSource(IStateDumpSource* source) {
  if (std::find(_stateDumpSources.begin(), _stateDumpSources.end(), source) != _stateDumpSources.end())
    return;
  _stateDumpSources.push_back(source);
}

void GameManager::RemoveStateDumpSource(IStateDumpSource* source) {
  auto it = std::find(_stateDumpSources.begin(), _stateDumpSources.end(), source);
  if (it != _stateDumpSources.end()) _stateDumpSources.erase(it);
}

const engine::Node* GameManager::PlayerNode() const {
  // The player can be set while its view is still null, so both are checked before the node is
  // taken.
  if (Player == nullptr || Player->View() == nullptr) return nullptr;
  return &Player->View()->node();
}

void GameManager::FireAddGameProgress(glm::vec3 position, int progressDelta) {
  if (progressDelta < 1) return;
  Model.AddPendingProgress(progressDelta);
  ShowPendingProgress(position, progressDelta);
}

void GameManager::FireLevelChanged(int lvl) {
  engine::EngineLog::Info("LEVEL_CHANGED");
  LEVEL_CHANGED.Invoke(lvl);
}

bool GameManager::IsWithin(const glm::vec3& a, const glm::vec3& b, float radius) {
  // The edge is outside: at radius 3 a distance of 2.99 is within and exactly 3 is not, and a
  // radius of 0 holds nothing.
  return glm::distance(a, b) < radius;
}

}  // namespace Game
