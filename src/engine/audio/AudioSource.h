#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class ComponentRegistry;

// How a spatial source fades with distance from the listener.
enum class AudioRolloffMode : int32_t { Logarithmic = 0, Linear = 1, Custom = 2 };

// Plays clips on its node. Playback state is kept in game time: a clip started at time t with length L at
// pitch p plays until t + L / |p| (forever while looping), so headless runs see exactly what a window run
// would. The sound itself goes to the AudioSystem's output.
class AudioSource : public Component {
 public:
  static void Register(ComponentRegistry& registry);

  static constexpr double kForever = std::numeric_limits<double>::infinity();
  // Frame times are floats summed in double: a 0.4 s clip at 0.1 s frames must end on the fourth frame, not
  // the fifth, so an end this close counts as reached.
  static constexpr double kTimeSlack = 1e-6;

  const AudioClip* clip = nullptr;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;  // read when playing starts
  bool mute = false;  // a muted source goes on playing, silently
  bool playOnAwake = true;
  int32_t priority = 128;  // 0 most important .. 256 least
  // Spatial options: 0 = fully 2D, 1 = fully 3D at the node's world position.
  float spatialBlend = 0.0f;
  float dopplerLevel = 1.0f;
  float spread = 0.0f;  // degrees
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;

  // Starts clip from its beginning, cutting off the clip this source was playing (one-shots go on).
  // Without a clip nothing happens; a disabled or inactive source warns and plays nothing.
  void Play();
  void PlayDelayed(float delay);
  // Plays clip over whatever the source plays, without cutting anything off.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
  // Ends the clip and the one-shots.
  void Stop();

  // True from Play until the clip has run out (including a delay before it starts), or while a one-shot
  // plays.
  bool isPlaying() const;
  // Seconds into the playing clip (0 when nothing plays or during a delay).
  float time() const;
  // The clip the last Play started, while it plays (clip may have been changed since).
  const AudioClip* playingClip() const;

  // Seconds a clip plays for at a pitch.
  static double PlayDuration(const AudioClip& clip, float pitch);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool MainPlaying(double now) const;
  void StartPlaying(double delay);

  const AudioClip* _playing = nullptr;
  double _start = 0.0;  // game time the clip became audible
  double _duration = 0.0;
  float _pitchAtStart = 1.0f;
  std::vector<double> _oneShotEnds;
};

}  // namespace engine
