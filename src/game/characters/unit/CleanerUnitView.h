#pragma once

#include "game/characters/unit/UnitView.h"

namespace engine {
class ParticleEffect;
}

namespace Game::Level::Unit {

// A hired cleaner: a character view with the sparkle it gives off while it works.
class CleanerUnitView : public UnitView {
 public:
  // The sparkle is optional: a cleaner without one is hired and upgraded all the same.
  engine::ParticleEffect* Particles() const { return _particles; }

  static void Register();

 private:
  engine::ParticleEffect* _particles = nullptr;
};

}  // namespace Game::Level::Unit
