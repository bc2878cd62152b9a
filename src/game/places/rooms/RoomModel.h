#pragma once

#include <string>
#include <vector>

#include "game/flow/RoomConfig.h"
#include "game/places/entity/EntityModel.h"

namespace Game {

// A workout room's record: the entity values, the chosen machine look and what a visit gives and takes.
class RoomModel : public EntityModel {
 public:
  // A stored level outside the room's table is clamped for this run (see LvlTable.h).
  RoomModel(std::string id, int32_t lvl, EntityType type, const RoomConfig& config, int32_t visualIndex);

  int32_t VisualIndex = 0;
  float CleaningTime = 0.0f;
  int32_t StayFee = 0;
  float StayDuration = 0.0f;
  float DurationTillLeave = 0.0f;
  std::vector<RoomLvlConfig> Lvls;

  int32_t GetLvlLength() const override { return static_cast<int32_t>(Lvls.size()); }

 protected:
  void GetUpdatedValues() override;
};

}  // namespace Game
