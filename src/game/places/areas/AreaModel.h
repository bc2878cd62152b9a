#pragma once

#include "game/flow/AreaConfig.h"
#include "game/places/entity/EntityModel.h"

namespace Game {

// An area's record: what it costs and the player level it waits for. It has no levels of its own, so
// it is maxed from construction and never upgraded.
class AreaModel : public EntityModel {
 public:
  AreaModel(std::string id, int32_t lvl, EntityType type, const AreaConfig& config);

  int32_t GetLvlLength() const override { return 0; }

 protected:
  void GetUpdatedValues() override {}
};

}  // namespace Game
