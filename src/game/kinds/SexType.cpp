/*
 * Keeps the SexType names in one list, used for naming a value and for registering the enum with
 * the component registry.
 */
#include "game/kinds/SexType.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/EnumNames.h"

namespace Game {
namespace {

const EnumNameList<SexType>& Names() {
  // Built once, on the first call from either user.
  static const EnumNameList<SexType> names = {
      {"None", SexType::None},
      {"Male", SexType::Male},
      {"Female", SexType::Female},
  };
  return names;
}

}  // namespace

std::string SexTypeName(SexType type) {
  return EnumName(Names(), type);
}

void RegisterSexType() {
  engine::ComponentRegistry::Instance().RegisterEnum<SexType>("SexType", Names());
}

}  // namespace Game
