#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/EngineService.h"

namespace engine {

class AudioListener;
class AudioRecorder;

// The engine's audio service: holds the output every source plays through (the headless recorder unless
// a backend sets its own), updates it once a frame, and keeps the listeners' follow targets safe.
class AudioSystem : public EngineService {
 public:
  AudioSystem();
  ~AudioSystem() override;

  static AudioSystem& Instance();
  // Game time as audio measures it: the engine's time since start, in double precision.
  static double Now();

  AudioOutput& output() { return *_output; }
  // Replaces the output; set it before anything plays (sounds already playing are not handed over).
  // Returns the previous output, so its owner can close it where it chooses.
  std::unique_ptr<AudioOutput> SetOutput(std::unique_ptr<AudioOutput> output);
  // The headless recorder while it is the output, else nullptr.
  AudioRecorder* recorder();

  // The first awake listener that is active and enabled: the one that hears. nullptr when none.
  AudioListener* listener() const;
  // Listeners register from Awake to OnDestroy, enabled or not, so a follow target is cleared either way.
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);

  void OnPhase(FramePhase phase) override;
  void OnNodeDestroyed(Node& node) override;

 private:
  std::unique_ptr<AudioOutput> _output;
  std::vector<AudioListener*> _listeners;
};

}  // namespace engine
