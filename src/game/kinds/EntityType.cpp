/*
 * Gives each kind of place its name through a switch; a number outside the enum, such as 8,
 * matches no case and throws, so no made-up name can slip into a stored key.
 */
#include "game/kinds/EntityType.h"

#include <stdexcept>
#include <string>

namespace Game {

std::string_view EntityTypeName(EntityType type) {
  switch (type) {
    case EntityType::None:
      return "None";
    case EntityType::Reception:
      return "Reception";
    case EntityType::Equipment:
      return "Equipment";
    case EntityType::Room:
      return "Room";
    case EntityType::Cleaner:
      return "Cleaner";
    case EntityType::Utility:
      return "Utility";
    case EntityType::Area:
      return "Area";
    case EntityType::Elevator:
      return "Elevator";
  }
  throw std::invalid_argument("EntityType " + std::to_string(static_cast<int32_t>(type)) + " has no name");
}

}  // namespace Game
