/*
 * Fills the reception's values from its own copy of the config's level table.
 */
#include "game/places/reception/ReceptionModel.h"

#include "game/places/entity/LvlTable.h"

namespace Game {

ReceptionModel::ReceptionModel(std::string id, int32_t lvl, EntityType type, const ReceptionConfig& config)
    : EntityModel(id, ClampLvl(config.Lvls, lvl, id), type),
      EntranceFee(config.EntranceFee),
      Lvls(config.Lvls) {
  UpdateModel();
}

void ReceptionModel::GetUpdatedValues() {
  // Price and progress target belong to the next level, the receptionist count to the level
  // already reached.
  const ReceptionLvlConfig next = LvlEntry(Lvls, LvlNext);
  TargetUpdateProgress = next.TargetUpdateProgress;
  PriceNextLvl = next.Price;
  ReceptionistCount = LvlEntry(Lvls, Lvl).ReceptionistCount;
}

}  // namespace Game
