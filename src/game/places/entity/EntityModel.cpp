/*
 * Works out the next level, held at the last one.
 */
#include "game/places/entity/EntityModel.h"

namespace Game {

void EntityModel::UpdateModel() {
  LvlNext = Lvl + 1;
  // With 3 levels, Lvl 2 gives 3, so LvlNext returns to 2.
  if (LvlNext >= GetLvlLength()) {
    _isMaxed = true;
    LvlNext = Lvl;
  }
  GetUpdatedValues();
}

}  // namespace Game
