#include "game/characters/unit/CleanerUnitView.h"

#include "engine/ComponentRegistry.h"
#include "engine/ParticleEffect.h"

namespace Game::Level::Unit {

void CleanerUnitView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<CleanerUnitView>("CleanerUnitView")
      .Base<UnitView>()
      .Field("_particles", &CleanerUnitView::_particles);
}

}  // namespace Game::Level::Unit
