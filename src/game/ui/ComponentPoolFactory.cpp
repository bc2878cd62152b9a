/*
 * Keeps template items in two lists, handed out and parked, and moves them between the two instead
 * of making new ones. A request takes the front of the parked queue, or creates an item when the
 * queue is empty, and PlaceHandedOut parents, activates and orders it. Releasing sends an item
 * through Park to the back of the queue.
 */
#include "game/ui/ComponentPoolFactory.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

namespace Game {
namespace {

// The items are made as the pool wakes, whether or not they are ever used; the largest shipped pool
// keeps ten.
constexpr int kMaxCount = 100;
constexpr std::string_view kWhyCount = "items a pool makes as it wakes";

}  // namespace

void ComponentPoolFactory::Awake() {
  if (!_instances.empty()) return;
  // All items are taken before any is released; releasing inside the loop would hand out the same
  // item each time. With _count 3, three items are made and then parked.
  for (int i = 0; i < _count; ++i) GetNode(static_cast<int>(_instances.size()));
  ReleaseAllInstances();
}

engine::Node* ComponentPoolFactory::GetNode(int sublingIndex) {
  return TakeItem([](const engine::Node&) { return true; }, sublingIndex);
}

engine::Node* ComponentPoolFactory::Create() {
  if (_prefab.empty()) return nullptr;
  return engine::Instantiate(_prefab, _content != nullptr ? _content : &node());
}

engine::Node* ComponentPoolFactory::PlaceHandedOut(engine::Node* item, bool created, int sublingIndex) {
  // A new item already sits under the content node, so only a reused one is moved back from
  // storage.
  if (!created && _poolStorage != nullptr && _poolStorage != _content && _content != nullptr)
    item->SetParent(_content, false);
  _instances.push_back(item);
  if (!item->activeSelf()) item->SetActive(true);
  // A negative index becomes 0, since casting it to size_t would give a huge position.
  const size_t target = static_cast<size_t>(std::max(sublingIndex, 0));
  if (item->GetSiblingIndex() != target) item->SetSiblingIndex(target);
  return item;
}

void ComponentPoolFactory::Park(engine::Node* node) {
  node->SetActive(false);
  if (_poolStorage != nullptr) node->SetParent(_poolStorage, false);
  _pool.push_back(node);
}

void ComponentPoolFactory::ReleaseNode(engine::Node* node) {
  auto it = std::find(_instances.begin(), _instances.end(), node);
  // Parking a node twice would queue it twice and let two users receive the same item.
  if (it == _instances.end()) return;
  _instances.erase(it);
  Park(node);
}

void ComponentPoolFactory::ReleaseAllInstances() {
  std::vector<engine::Node*> handedOut;
  // The list is emptied first, so a release triggered while items are being deactivated finds
  // nothing to park again.
  handedOut.swap(_instances);
  for (engine::Node* node : handedOut) Park(node);
}

// Suits a redraw: with A and B handed out and C parked the queue becomes A, B, C. If one item is
// then taken, it is A, still active, and HideUnusedInstances turns off B and C.
void ComponentPoolFactory::PutInstancesToPool() {
  std::deque<engine::Node*> queue(_instances.begin(), _instances.end());
  queue.insert(queue.end(), _pool.begin(), _pool.end());
  _pool = std::move(queue);
  _instances.clear();
}

void ComponentPoolFactory::HideUnusedInstances() {
  for (engine::Node* node : _pool) node->SetActive(false);
}

void ComponentPoolFactory::Dispose() {
  // Only parked items are destroyed below, so the handed-out ones must join them first.
  ReleaseAllInstances();
  for (engine::Node* node : _pool) engine::Engine::Current().Destroy(node);
  _pool.clear();
}

void ComponentPoolFactory::Register() {
  engine::ComponentRegistry::Instance()
      .Register<ComponentPoolFactory>("ComponentPoolFactory")
      .Field("_prefab", &ComponentPoolFactory::_prefab)
      .Field("_count", &ComponentPoolFactory::_count, engine::FieldLimit::Within(0, kMaxCount, kWhyCount))
      .Field("_content", &ComponentPoolFactory::_content)
      .Field("_poolStorage", &ComponentPoolFactory::_poolStorage);
}

}  // namespace Game
