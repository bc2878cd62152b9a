/*
 * Names the kinds of post-workout room from one list, which also registers the enum with the
 * component registry.
 */
#include "game/kinds/PostWorkoutRoomType.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/EnumNames.h"

namespace Game {
namespace {

const EnumNameList<PostWorkoutRoomType>& Names() {
  // Filled on the first call and shared afterwards; each enum value has its row, and a new one
  // must be added by hand.
  static const EnumNameList<PostWorkoutRoomType> names = {
      {"None", PostWorkoutRoomType::None},
      {"WC", PostWorkoutRoomType::WC},
      {"Shower", PostWorkoutRoomType::Shower},
      {"Dress", PostWorkoutRoomType::Dress},
  };
  return names;
}

}  // namespace

std::string PostWorkoutRoomTypeName(PostWorkoutRoomType type) {
  return EnumName(Names(), type);
}

void RegisterPostWorkoutRoomType() {
  engine::ComponentRegistry::Instance().RegisterEnum<PostWorkoutRoomType>("PostWorkoutRoomType", Names());
}

}  // namespace Game
