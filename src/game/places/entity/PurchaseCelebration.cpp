/*
 * Starts the confetti, the pop of each target and the device buzz together, so no part waits for
 * another's animation to end.
 */
#include "game/places/entity/PurchaseCelebration.h"

#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "game/places/entity/PurchasePop.h"
#include "game/shell/Haptics.h"

namespace Game {

void PurchaseCelebration::Play() {
  if (_confetti != nullptr) _confetti->Play();
  // Entries must not be null: each is dereferenced here, while the confetti may be left unset.
  for (engine::Node* target : _popTargets) PurchasePop::Play(*target);
  Haptics::Buzz(kBuzzMilliseconds);
}

void PurchaseCelebration::Register() {
  engine::ComponentRegistry::Instance()
      .Register<PurchaseCelebration>("PurchaseCelebration")
      .Field("_confetti", &PurchaseCelebration::_confetti)
      .Field("_popTargets", &PurchaseCelebration::_popTargets);
}

}  // namespace Game
