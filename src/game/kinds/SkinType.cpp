/*
 * Keeps the body model names in one list for both the name lookup and the component registry.
 */
#include "game/kinds/SkinType.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/EnumNames.h"

namespace Game {
namespace {

const EnumNameList<SkinType>& Names() {
  // There is no None row here: value 0 is Skinny, so a zeroed field already means a real model.
  static const EnumNameList<SkinType> names = {
      {"Skinny", SkinType::Skinny}, {"Fat", SkinType::Fat},     {"Muscular", SkinType::Muscular},
      {"Office", SkinType::Office}, {"Naked", SkinType::Naked},
  };
  return names;
}

}  // namespace

std::string SkinTypeName(SkinType type) {
  return EnumName(Names(), type);
}

void RegisterSkinType() {
  engine::ComponentRegistry::Instance().RegisterEnum<SkinType>("SkinType", Names());
}

}  // namespace Game
