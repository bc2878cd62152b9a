#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/TemplateRef.h"
#include "game/framework/BehaviourComponent.h"
#include "game/ui/IComponentPoolFactory.h"

namespace Game {

// Hands out items made from a template and takes them back, so pooled things (notes, towels, customers,
// stars, notices) are never made and destroyed per use. Handed-out items live under the content node;
// parked items wait, inactive, under the storage node when one is set.
class ComponentPoolFactory : public BehaviourComponent, public IComponentPoolFactory {
 public:
  engine::Node* Content() const override { return _content; }
  size_t CountInstances() const override { return _instances.size(); }

  // The item goes to the sibling position equal to the number of items already handed out, so items
  // handed out one after another keep that order.
  template <class T>
  T* Get() {
    return Get<T>(static_cast<int>(_instances.size()));
  }
  template <class T>
  T* Get(int sublingIndex) {
    engine::Node* item =
        TakeItem([](const engine::Node& node) { return node.GetComponent<T>() != nullptr; }, sublingIndex);
    return item != nullptr ? item->GetComponent<T>() : nullptr;
  }
  // Taking back an item the pool did not hand out, or already took back, is ignored.
  template <class T>
  void Release(T* component) {
    if (component != nullptr) ReleaseNode(&component->node());
  }

  engine::Node* GetNode(int sublingIndex) override;
  void ReleaseNode(engine::Node* node) override;
  void ReleaseAllInstances() override;
  // The queue becomes the handed-out items followed by the parked ones; nothing is moved or hidden.
  void PutInstancesToPool();
  void HideUnusedInstances();
  // Takes everything back and destroys the parked items.
  void Dispose() override;

  const std::vector<engine::Node*>& Instances() const { return _instances; }
  const std::deque<engine::Node*>& Pool() const { return _pool; }

  void Awake() override;

  static void Register();

 private:
  template <class Accept>
  engine::Node* TakeItem(Accept&& accepts, int sublingIndex);
  engine::Node* Create();
  void Park(engine::Node* node);
  engine::Node* PlaceHandedOut(engine::Node* item, bool created, int sublingIndex);

  engine::TemplateRef _prefab;
  int _count = 0;
  engine::Node* _content = nullptr;
  engine::Node* _poolStorage = nullptr;
  std::vector<engine::Node*> _instances;  // handed out, in hand-out order
  std::deque<engine::Node*> _pool;        // parked, first in first out
};

template <class Accept>
engine::Node* ComponentPoolFactory::TakeItem(Accept&& accepts, int sublingIndex) {
  bool created = false;
  if (_pool.empty()) {
    engine::Node* item = Create();
    if (item == nullptr) return nullptr;
    _pool.push_back(item);
    created = true;
  }
  engine::Node* item = _pool.front();
  // An item without the wanted component stays parked rather than getting lost between the two lists.
  if (!accepts(*item)) return nullptr;
  _pool.pop_front();
  return PlaceHandedOut(item, created, sublingIndex);
}

}  // namespace Game
