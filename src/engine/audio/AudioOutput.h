#pragma once

namespace engine {

class AudioClip;
class AudioSource;

// Why a source's sound ended before its clip did.
enum class AudioStopReason {
  Stopped,  // the source was stopped, disabled or destroyed: everything it played ends
  CutOff,   // the source started another clip: its clip ends, its one-shots go on
};

// Where sources send their sound. The headless build records it (AudioRecorder); the window backend plugs
// in real output through AudioSystem::SetOutput. Sources keep the game-time state (isPlaying, time)
// themselves; an output only renders what they ask for, reading volume, pitch, mute, spatial options and
// position from the source when it plays and in Update.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // The source starts clip from its beginning, audible delay seconds (game time) from now.
  virtual void Play(const AudioSource& source, const AudioClip& clip, double delay) = 0;
  // One more sound over whatever the source plays; it cuts nothing off.
  virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) = 0;
  virtual void Stop(const AudioSource& source, AudioStopReason reason) = 0;
  // Once a frame, after the frame's game logic and before drawing.
  virtual void Update() {}
  // The source is about to be freed; drop every reference to it.
  virtual void SourceDestroyed(const AudioSource& /*source*/) {}
};

}  // namespace engine
