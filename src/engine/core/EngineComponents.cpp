/*
 * Hands the engine's built-in component types, from rendering and audio to navigation and physics,
 * to the shared ComponentRegistry, one explicit call per type, with the UI types registered as a
 * group.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MaterialTheme.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/nav/KNavMeshAvoidance.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"

namespace engine {

// Nothing here runs by itself: call it before code that relies on the registry knowing these
// types. A new component type needs its header above and a line here.
void RegisterEngineComponents() {
  MeshRenderer::Register(ComponentRegistry::Instance());
  MaterialTheme::Register(ComponentRegistry::Instance());
  Camera::Register(ComponentRegistry::Instance());
  BlobShadow::Register(ComponentRegistry::Instance());
  AudioSource::Register(ComponentRegistry::Instance());
  AudioListener::Register(ComponentRegistry::Instance());
  NavMeshAgent::Register(ComponentRegistry::Instance());
  NavMeshSurface::Register(ComponentRegistry::Instance());
  NavMeshObstacle::Register(ComponentRegistry::Instance());
  // Declared outside the engine namespace, hence the qualified name; it goes into the same
  // registry.
  Quarnel::Utils::KNavMeshAvoidance::Register(ComponentRegistry::Instance());
  Animator::Register(ComponentRegistry::Instance());
  TriggerVolume::Register(ComponentRegistry::Instance());
  CharacterCollider::Register(ComponentRegistry::Instance());
  ParticleEffect::Register(ComponentRegistry::Instance());
  TrailRenderer::Register(ComponentRegistry::Instance());
  // Takes no registry argument; a new UI component belongs in that function.
  ui::RegisterUiComponents();
}

}  // namespace engine
