#pragma once

#include <string>
#include <vector>

#include "game/flow/ReceptionConfig.h"
#include "game/places/entity/EntityModel.h"

namespace Game {

// The reception's record: its level sets how many receptionists work desks on their own.
class ReceptionModel : public EntityModel {
 public:
  // A stored level outside the table is clamped for this run (see LvlTable.h).
  ReceptionModel(std::string id, int32_t lvl, EntityType type, const ReceptionConfig& config);

  int32_t ReceptionistCount = 0;
  int32_t EntranceFee = 0;
  float UnitProceedTime = 1.0f;
  std::vector<ReceptionLvlConfig> Lvls;
  int32_t ItemsToShow = 1;

  int32_t GetLvlLength() const override { return static_cast<int32_t>(Lvls.size()); }

 protected:
  void GetUpdatedValues() override;
};

}  // namespace Game
