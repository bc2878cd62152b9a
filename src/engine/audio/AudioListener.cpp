/*
 * Registers with the AudioSystem for as long as it lives and, once a frame, moves its own node to
 * the followed one; without a target the node stays put.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void AudioListener::Register(ComponentRegistry& registry) {
  registry.Register<AudioListener>("AudioListener");
}

void AudioListener::Awake() {
  AudioSystem::Instance().AddListener(*this);
}

void AudioListener::LateUpdate() {
  if (_target) node().SetPosition(_target->position());
}

void AudioListener::OnDestroy() {
  AudioSystem::Instance().RemoveListener(*this);
}

}  // namespace engine
