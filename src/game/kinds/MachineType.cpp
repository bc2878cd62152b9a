/*
 * Pairs the machine kinds with their names in a single list shared by the name lookup and the
 * component registry.
 */
#include "game/kinds/MachineType.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/EnumNames.h"

namespace Game {
namespace {

const EnumNameList<MachineType>& Names() {
  // Made once, on first use. A new machine kind needs a row here besides its enum value, or it has
  // no name.
  static const EnumNameList<MachineType> names = {
      {"None", MachineType::None},
      {"Bench", MachineType::Bench},
      {"Run", MachineType::Run},
      {"Curl", MachineType::Curl},
      {"Cycle", MachineType::Cycle},
      {"LegPress", MachineType::LegPress},
      {"Freestyle", MachineType::Freestyle},
  };
  return names;
}

}  // namespace

std::string MachineTypeName(MachineType type) {
  return EnumName(Names(), type);
}

void RegisterMachineType() {
  engine::ComponentRegistry::Instance().RegisterEnum<MachineType>("MachineType", Names());
}

}  // namespace Game
