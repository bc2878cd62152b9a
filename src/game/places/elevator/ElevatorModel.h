#pragma once

#include "game/flow/ElevatorConfig.h"
#include "game/places/entity/EntityModel.h"

namespace Game {

// The elevator's record: the gym it leads to, its price and the player level it waits for (the gym's
// highest). It has no levels of its own.
class ElevatorModel : public EntityModel {
 public:
  ElevatorModel(std::string id, int32_t lvl, EntityType type, const ElevatorConfig& config, int32_t nextHotel,
                int32_t maxLvl);

  int32_t NextHotel = 0;

  int32_t GetLvlLength() const override { return 0; }

 protected:
  void GetUpdatedValues() override {}
};

}  // namespace Game
