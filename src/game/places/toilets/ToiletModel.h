#pragma once

#include <string>

#include "game/flow/ToiletConfig.h"
#include "game/places/entity/EntityModel.h"

namespace Game {

// A post-workout room's record (WC, shower or changing room): its price, the look of its cabins and what
// a cabin visit takes and gives. It has no upgrades, so it is maxed from the start.
class ToiletModel : public EntityModel {
 public:
  ToiletModel(std::string id, int32_t lvl, EntityType type, const ToiletConfig& config, int32_t visualIndex);

  int32_t VisualIndex = 0;
  float StayDuration = 0.0f;
  int32_t StayFee = 0;

  int32_t GetLvlLength() const override { return 0; }

 protected:
  void GetUpdatedValues() override {}
};

}  // namespace Game
