/*
 * Takes the area and the progress target from the configuration; no price is set.
 */
#include "game/places/utility/UtilityModel.h"

#include <utility>

namespace Game {

UtilityModel::UtilityModel(std::string id, int32_t lvl, EntityType type, const UtilityConfig& config)
    : EntityModel(std::move(id), lvl, type) {
  Area = config.Area;
  TargetPurchaseValue = config.TargetPurchaseProgress;
}

}  // namespace Game
