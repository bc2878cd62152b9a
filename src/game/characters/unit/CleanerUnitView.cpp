/*
 * Registers the cleaner view with content, naming UnitView as its base and adding only the
 * particle effect field.
 */
#include "game/characters/unit/CleanerUnitView.h"

#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::Level::Unit {

void CleanerUnitView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<CleanerUnitView>("CleanerUnitView")
      .Base<UnitView>()
      .Field("_particles", &CleanerUnitView::_particles);
}

}  // namespace Game::Level::Unit
