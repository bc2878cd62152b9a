#pragma once

#include <vector>

namespace Game {

class EntityModel;
class GameManager;
class ItemController;
class ToiletController;

// The parts of the played gym the first-steps guide watches and points at, read once from the game
// manager's registries when the guide starts (the places are all built by then), each list in the
// registries' order.
class GuidePlaces {
 public:
  // A place with a buy/upgrade spot.
  struct Place {
    const EntityModel* model;
    const ItemController* spot;
    bool postWorkoutRoom;
  };
  // A place's cash pile.
  struct Pile {
    const EntityModel* model;
    const ItemController* item;
  };

  explicit GuidePlaces(const GameManager& gameManager);

  // Rooms, post-workout rooms, areas, cleaners, the elevator, then the reception.
  const std::vector<Place>& Places() const { return _places; }
  // Workout rooms' piles, then post-workout rooms', then the reception's.
  const std::vector<Pile>& Piles() const { return _piles; }
  const std::vector<const ItemController*>& Desks() const { return _desks; }
  // The reception's record, or none in a gym without one.
  const EntityModel* Reception() const { return _reception; }
  // Every workout room's machines, room by room.
  const std::vector<const ItemController*>& Machines() const { return _machines; }
  const std::vector<const ToiletController*>& PostWorkoutRooms() const { return _postWorkoutRooms; }
  // The utility stations' towel piles.
  const std::vector<const ItemController*>& TowelPiles() const { return _towelPiles; }

 private:
  std::vector<Place> _places;
  std::vector<Pile> _piles;
  std::vector<const ItemController*> _desks;
  const EntityModel* _reception = nullptr;
  std::vector<const ItemController*> _machines;
  std::vector<const ToiletController*> _postWorkoutRooms;
  std::vector<const ItemController*> _towelPiles;
};

}  // namespace Game
