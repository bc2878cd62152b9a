/*
 * Takes the price and required level from the area's config before UpdateModel runs.
 */
#include "game/places/areas/AreaModel.h"

namespace Game {

AreaModel::AreaModel(std::string id, int32_t lvl, EntityType type, const AreaConfig& config)
    : EntityModel(std::move(id), lvl, type) {
  PricePurchase = config.PricePurchase;
  TargetPurchaseValue = config.TargetLvl;
  UpdateModel();
}

}  // namespace Game
