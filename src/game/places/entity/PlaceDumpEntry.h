#pragma once

#include <glm/glm.hpp>

namespace Game {

class EntityModel;
class State;
class StateDump;

// A place's entry in the state dump: id, type, state class, area, level, what is still to pay, pile
// cash, bought, locked and where its buy/update spot is.
struct PlaceDumpEntry {
  static void Add(StateDump& dump, const EntityModel& model, const State* state, int area,
                  const glm::vec3& spot);
};

}  // namespace Game
