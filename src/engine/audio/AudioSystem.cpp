/*
 * Connects sources and listeners to one replaceable output, starting with a recorder so that one
 * is always present. Sources fetch the output on each call, so a replacement takes effect with the
 * next sound.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem() : _output(std::make_unique<AudioRecorder>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Instance() {
  return Engine::Current().Service<AudioSystem>();
}

double AudioSystem::Now() {
  return Engine::Current().clock().elapsed;
}

std::unique_ptr<AudioOutput> AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
  if (!output) throw std::invalid_argument("AudioSystem::SetOutput: null output");
  // After the swap the parameter holds the previous output, which is handed back to the caller.
  std::swap(_output, output);
  return output;
}

AudioRecorder* AudioSystem::recorder() {
  return dynamic_cast<AudioRecorder*>(_output.get());
}

AudioListener* AudioSystem::listener() const {
  // Listeners are tried in the order they were added, so a disabled one gives way to the next.
  for (AudioListener* listener : _listeners)
    if (listener->isActiveAndEnabled()) return listener;
  return nullptr;
}

void AudioSystem::AddListener(AudioListener& listener) {
  // Adding a listener twice has no effect.
  if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end())
    _listeners.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
  std::erase(_listeners, &listener);
}

void AudioSystem::OnPhase(FramePhase phase) {
  // After LateUpdate and the fixed steps, so the output sees the frame's final positions.
  if (phase == FramePhase::Render) _output->Update();
}

void AudioSystem::OnNodeDestroyed(Node& node) {
  for (AudioListener* listener : _listeners)
    if (listener->target() == &node) listener->StopFollowing();
}

}  // namespace engine
