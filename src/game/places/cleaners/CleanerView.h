#pragma once

#include "game/flow/CleanerConfig.h"
#include "game/places/entity/EntityWithHudView.h"

namespace Game {

class ItemView;

namespace Level::Unit {
class CleanerUnitView;
}

// A hireable cleaner in the scene: its record, the character (whose starting point is its home) and
// the spot where it is hired and upgraded.
class CleanerView : public EntityWithHudView {
 public:
  const CleanerConfig& Config() const { return _config; }
  Level::Unit::CleanerUnitView* UnitView() const { return _unitView; }
  ItemView* ItemBuyUpdateView() const { return _itemBuyUpdateView; }

  static void Register();

 private:
  CleanerConfig _config;
  Level::Unit::CleanerUnitView* _unitView = nullptr;
  ItemView* _itemBuyUpdateView = nullptr;
};

}  // namespace Game
