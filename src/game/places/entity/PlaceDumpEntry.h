#pragma once

#include <glm/glm.hpp>

#include "game/flow/StateDump.h"

namespace Game {

class EntityModel;
class State;

// A place's entry in the state dump: id, type, state class, area, level, what is still to pay, pile
// cash, bought, locked and where its buy/update spot is. The entry is returned for a place's own fields.
struct PlaceDumpEntry {
  static StateDump::Json& Add(StateDump& dump, const EntityModel& model, const State* state, int area,
                              const glm::vec3& spot);
};

}  // namespace Game
