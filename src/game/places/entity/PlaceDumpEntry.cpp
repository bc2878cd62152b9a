/*
 * Writes the common fields of a place into a new entry of the state dump, reading them from the
 * model and the current state without changing either.
 */
#include "game/places/entity/PlaceDumpEntry.h"

#include <typeinfo>

#include "game/flow/StateDump.h"
#include "game/framework/State.h"
#include "game/framework/TypeName.h"
#include "game/kinds/EntityType.h"
#include "game/places/entity/EntityModel.h"

namespace Game {

StateDump::Json& PlaceDumpEntry::Add(StateDump& dump, const EntityModel& model, const State* state, int area,
                                     const glm::vec3& spot) {
  StateDump::Json& place = dump.AddPlace();
  place["id"] = model.ID;
  place["type"] = std::string(EntityTypeName(model.Type));
  // Dereferencing inside typeid names the concrete state class, not the State base. Without a
  // state the name is empty.
  place["state"] = state != nullptr ? TypeName::Dotted(typeid(*state)) : "";
  place["area"] = area;
  place["lvl"] = model.Lvl;
  place["price"] = model.RemainingPrice();
  place["cash"] = model.Cash;
  place["purchased"] = model.IsPurchased();
  place["locked"] = model.IsLocked();
  place["spot"] = StateDump::Position(spot);
  return place;
}

}  // namespace Game
