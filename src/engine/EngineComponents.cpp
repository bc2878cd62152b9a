/*
 * Enters the engine's built-in component types in the shared ComponentRegistry. Each type
 * describes itself through its own static Register, as Animator does with its name and its
 * controller and speed fields, and the UI types are added last through a single call.
 */
#include "engine/Animator.h"
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/BlobShadow.h"
#include "engine/Camera.h"
#include "engine/CharacterCollider.h"
#include "engine/ComponentRegistry.h"
#include "engine/KNavMeshAvoidance.h"
#include "engine/MaterialTheme.h"
#include "engine/MeshRenderer.h"
#include "engine/NavMeshAgent.h"
#include "engine/NavMeshObstacle.h"
#include "engine/NavMeshSurface.h"
#include "engine/ParticleEffect.h"
#include "engine/TrailRenderer.h"
#include "engine/TriggerVolume.h"
#include "engine/ui/UiComponents.h"

namespace engine {

// A new engine component needs its header included above and a line here, since nothing in this
// function discovers types by itself.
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
  Quarnel::Utils::KNavMeshAvoidance::Register(ComponentRegistry::Instance());
  Animator::Register(ComponentRegistry::Instance());
  TriggerVolume::Register(ComponentRegistry::Instance());
  CharacterCollider::Register(ComponentRegistry::Instance());
  ParticleEffect::Register(ComponentRegistry::Instance());
  TrailRenderer::Register(ComponentRegistry::Instance());
  // Takes no registry argument, unlike the calls above, and covers the UI components as a group.
  ui::RegisterUiComponents();
}

}  // namespace engine
