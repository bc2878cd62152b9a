#pragma once

#include <string>
#include <vector>

#include "game/flow/CleanerConfig.h"
#include "game/places/entity/EntityModel.h"

namespace Game {

// A cleaner's record: the entity values and its walking speed at the current level. The next level's
// entry gives the upgrade's price and the progress it waits for.
class CleanerModel : public EntityModel {
 public:
  // A stored level outside the cleaner's table is clamped for this run (see LvlTable.h).
  CleanerModel(std::string id, int32_t lvl, EntityType type, const CleanerConfig& config);

  float Speed = 0.0f;
  std::vector<CleanerLvlConfig> Lvls;

  int32_t GetLvlLength() const override { return static_cast<int32_t>(Lvls.size()); }

 protected:
  void GetUpdatedValues() override;
};

}  // namespace Game
