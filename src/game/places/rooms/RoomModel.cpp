/*
 * Fills a room's record from its config and derives the values that depend on the level. Fixed
 * values are copied once in the constructor, while GetUpdatedValues looks up the rest in the level
 * table.
 */
#include "game/places/rooms/RoomModel.h"

#include "game/places/entity/LvlTable.h"

namespace Game {

RoomModel::RoomModel(std::string id, int32_t lvl, EntityType type, const RoomConfig& config,
                     int32_t visualIndex)
    : EntityModel(id, ClampLvl(config.Lvls, lvl, id), type),
      VisualIndex(visualIndex),
      StayFee(config.StayFee),
      StayDuration(config.StayDuration),
      DurationTillLeave(config.DurationTillLeave),
      Lvls(config.Lvls) {
  TargetPurchaseValue = config.TargetPurchaseProgress;
  PricePurchase = config.PricePurchase;
  PurchaseProgressReward = config.PurchaseProgressReward;
  UpdateProgressReward = config.UpdateProgressReward;
  Area = config.Area;
  // Runs last, when Lvls is filled.
  UpdateModel();
}

void RoomModel::GetUpdatedValues() {
  // The upgrade's target and price come from the next level's entry, the cleaning time from the
  // current one.
  const RoomLvlConfig next = LvlEntry(Lvls, LvlNext);
  TargetUpdateProgress = next.TargetUpdateProgress;
  PriceNextLvl = next.Price;
  CleaningTime = LvlEntry(Lvls, Lvl).CleaningTime;
}

}  // namespace Game
