#include "game/flow/GameManager.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "game/flow/GameConfig.h"
#include "game/places/rooms/RoomController.h"

namespace Game {

RoomController* GameManager::FindAvailableRoom() const {
  for (RoomController* room : Rooms)
    if (room->IsAvailable) return room;
  return nullptr;
}

GameManager::GameManager(const GameConfig& config) : Model(GameModel::Load(config)) {}

void GameManager::AddItem(ItemController* item) {
  if (std::find(_items.begin(), _items.end(), item) != _items.end()) return;
  _items.push_back(item);
  ITEM_ADDED.Invoke();
}

void GameManager::RemoveItem(ItemController* item) {
  auto it = std::find(_items.begin(), _items.end(), item);
  if (it != _items.end()) _items.erase(it);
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

void GameManager::FireLevelChanged(int lvl) {
  engine::EngineLog::Info("LEVEL_CHANGED");
  LEVEL_CHANGED.Invoke(lvl);
}

bool GameManager::IsWithin(const glm::vec3& a, const glm::vec3& b, float radius) {
  return glm::distance(a, b) < radius;
}

}  // namespace Game
