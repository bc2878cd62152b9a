#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// How a recorded sound ended (Playing while it goes on).
enum class AudioEnd { Playing, Finished, Stopped, CutOff };

// One sound a source played.
struct AudioRecord {
  const AudioSource* source = nullptr;  // nullptr once the source is destroyed
  std::string sourceName;               // the source's node name
  std::string clip;
  double startTime = 0.0;  // game time it became audible (after a delay)
  double endTime = 0.0;    // game time it ended; meaningful once end is not Playing
  AudioEnd end = AudioEnd::Playing;
  bool oneShot = false;
  bool loop = false;
};

// The headless audio output: plays nothing, writes down every sound in the order it started, so tests see
// which clip each source played, when, and whether it finished or was cut off.
class AudioRecorder : public AudioOutput {
 public:
  void Play(const AudioSource& source, const AudioClip& clip, double delay) override;
  void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
  void Stop(const AudioSource& source, AudioStopReason reason) override;
  void Update() override;
  void SourceDestroyed(const AudioSource& source) override;

  const std::vector<AudioRecord>& records() const { return _records; }
  // The records of one source node name, in start order.
  std::vector<AudioRecord> RecordsOf(const std::string& sourceName) const;
  void Clear() {
    _records.clear();
    _durations.clear();
  }

 private:
  void Start(const AudioSource& source, const AudioClip& clip, double delay, bool oneShot);
  // Marks records whose clip ran out by now as finished.
  void SettleFinished(double now);

  std::vector<AudioRecord> _records;
  std::vector<double> _durations;  // per record: seconds of play, infinite when looping
};

}  // namespace engine
