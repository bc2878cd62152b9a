/*
 * Copies a room's configuration into its record once, when the record is built, and then brings
 * the base model up to date.
 */
#include "game/places/toilets/ToiletModel.h"

namespace Game {

ToiletModel::ToiletModel(std::string id, int32_t lvl, EntityType type, const ToiletConfig& config,
                         int32_t visualIndex)
    : EntityModel(std::move(id), lvl, type),
      VisualIndex(visualIndex),
      StayDuration(config.StayDuration),
      StayFee(config.StayFee) {
  PricePurchase = config.PricePurchase;
  TargetPurchaseValue = config.TargetPurchaseProgress;
  PurchaseProgressReward = config.PurchaseProgressReward;
  Area = config.Area;
  // Comes last, so that it finds price, target and area already set.
  UpdateModel();
}

}  // namespace Game
