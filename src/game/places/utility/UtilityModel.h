#pragma once

#include "game/flow/UtilityConfig.h"
#include "game/places/entity/EntityModel.h"

namespace Game {

// A utility station's record: its area and the progress it waits for. A station costs nothing, has no
// levels and stores nothing.
class UtilityModel : public EntityModel {
 public:
  UtilityModel(std::string id, int32_t lvl, EntityType type, const UtilityConfig& config);

  int32_t GetLvlLength() const override { return 0; }

 protected:
  void GetUpdatedValues() override {}
};

}  // namespace Game
