#pragma once

#include <glm/glm.hpp>

#include "game/framework/Event.h"
#include "game/kinds/ItemType.h"
#include "game/places/items/ItemModel.h"

namespace engine {
class Node;
}

namespace Game {

// A proximity item: a spot in the gym with a radius and a kind, through which the player and the
// workers act on a place. Buy/update spots and cash-pile spots are plain items; machines, cabins,
// utility piles and desks are the subclasses, each with its view bound to the item's countdown.
// A place registers an item in the game manager while it is workable; the events run synchronously in
// the tick of whoever raised them.
class ItemController {
 public:
  using ItemEvent = Event<ItemController*>;

  ItemController(engine::Node* node, float radius, ItemType type);
  virtual ~ItemController() = default;
  ItemController(const ItemController&) = delete;
  ItemController& operator=(const ItemController&) = delete;

  ItemEvent PLAYER_ON_ITEM;           // the player stands on the item this tick
  ItemEvent ITEM_FINISHED;            // the countdown has reached zero
  ItemEvent UNIT_LEFT_TOILET_CABINE;  // a customer has left this cabin

  ItemModel& Model() { return _model; }
  const ItemModel& Model() const { return _model; }
  engine::Node& node() const { return *_node; }
  float Radius() const { return _radius; }
  ItemType Type() const { return _type; }

  // Whether a point is under the item: strictly closer than the radius, height included.
  bool IsUnder(const glm::vec3& point) const;

  virtual void FireItemFinished();
  virtual void FirePlayerOnItem();
  void FireUnitLeftToiletCabine();

 protected:
  ItemModel _model;

 private:
  engine::Node* _node;
  float _radius;
  ItemType _type;
};

}  // namespace Game
