#pragma once

namespace Game {

// What every numbered place of a gym has in its record.
struct EntityConfig {
  // The place's number among the places of its type in this gym; part of its identifier.
  int Number = 0;
  // Number of the area the place belongs to; the place is offered only once that area is bought.
  int Area = 0;
};

}  // namespace Game
