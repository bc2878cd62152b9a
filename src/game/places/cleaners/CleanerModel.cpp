/*
 * Copies a cleaner's price, target and area from its config and derives the level-bound values
 * from its table.
 */
#include "game/places/cleaners/CleanerModel.h"

#include "game/places/entity/LvlTable.h"

namespace Game {

CleanerModel::CleanerModel(std::string id, int32_t lvl, EntityType type, const CleanerConfig& config)
    : EntityModel(id, ClampLvl(config.Lvls, lvl, id), type), Lvls(config.Lvls) {
  PricePurchase = config.PricePurchase;
  TargetPurchaseValue = config.TargetPurchaseProgress;
  Area = config.Area;
  // Runs after Lvls is filled, because GetUpdatedValues reads it.
  UpdateModel();
}

void CleanerModel::GetUpdatedValues() {
  const CleanerLvlConfig next = LvlEntry(Lvls, LvlNext);
  TargetUpdateProgress = next.TargetUpdateProgress;
  PriceNextLvl = next.Price;
  Speed = LvlEntry(Lvls, Lvl).Speed;
}

}  // namespace Game
