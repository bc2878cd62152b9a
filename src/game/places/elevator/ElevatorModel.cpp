/*
 * Fills the shared entity record from the elevator's config, with the highest level as purchase
 * target.
 */
#include "game/places/elevator/ElevatorModel.h"

namespace Game {

ElevatorModel::ElevatorModel(std::string id, int32_t lvl, EntityType type, const ElevatorConfig& config,
                             int32_t nextHotel, int32_t maxLvl)
    : EntityModel(std::move(id), lvl, type), NextHotel(nextHotel) {
  TargetPurchaseValue = maxLvl;
  Area = config.Area;
  PricePurchase = config.PricePurchase;
  // The level length of 0 makes any level from 0 up count as maxed.
  UpdateModel();
}

}  // namespace Game
