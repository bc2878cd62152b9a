/*
 * Holds the one list of item kind names, read both to name a value and to register the enum with
 * the component registry.
 */
#include "game/kinds/ItemType.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/EnumNames.h"

namespace Game {
namespace {

const EnumNameList<ItemType>& Names() {
  // Covers the values 0 to 8; a kind added to the enum needs its row here too, as nothing compares
  // the two.
  static const EnumNameList<ItemType> names = {
      {"None", ItemType::None},
      {"Clean", ItemType::Clean},
      {"CashPile", ItemType::CashPile},
      {"BuyUpdate", ItemType::BuyUpdate},
      {"ReceptionDesk", ItemType::ReceptionDesk},
      {"Cabine", ItemType::Cabine},
      {"UtilityTowel", ItemType::UtilityTowel},
      {"UtilityToiletPaper", ItemType::UtilityToiletPaper},
      {"ShowHud", ItemType::ShowHud},
  };
  return names;
}

}  // namespace

std::string ItemTypeName(ItemType type) {
  return EnumName(Names(), type);
}

void RegisterItemType() {
  engine::ComponentRegistry::Instance().RegisterEnum<ItemType>("ItemType", Names());
}

}  // namespace Game
