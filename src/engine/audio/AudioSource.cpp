/*
 * Tracks playback as start times and durations in game time and forwards each request to the
 * AudioSystem's output. Nothing counts down: isPlaying, time and playingClip compare the stored
 * values with the current time whenever they are asked. A clip that runs out therefore leaves
 * _playing set, and MainPlaying has to be consulted before that pointer means anything. One-shots
 * are tracked separately, by their end times alone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

void AudioSource::Register(ComponentRegistry& registry) {
  registry.RegisterEnum<AudioRolloffMode>("AudioRolloffMode", {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                                               {"Linear", AudioRolloffMode::Linear},
                                                               {"Custom", AudioRolloffMode::Custom}});
  registry.Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("priority", &AudioSource::priority)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("dopplerLevel", &AudioSource::dopplerLevel)
      .Field("spread", &AudioSource::spread)
      .Field("rolloffMode", &AudioSource::rolloffMode)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance);
}

double AudioSource::PlayDuration(const AudioClip& clip, float pitch) {
  const double speed = std::abs(static_cast<double>(pitch));
  // The sign of the pitch doesn't matter: a 3 s clip at pitch -1.5 lasts 2 s. At pitch 0 it never
  // advances, so it never ends.
  return speed > 0.0 ? static_cast<double>(clip.length) / speed : kForever;
}

void AudioSource::Play() {
  StartPlaying(0.0);
}

void AudioSource::PlayDelayed(float delay) {
  // A negative delay counts as none.
  StartPlaying(std::max(0.0, static_cast<double>(delay)));
}

void AudioSource::StartPlaying(double delay) {
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    EngineLog::Warning("Can not play a disabled audio source (" + node().Path() + ")");
    return;
  }
  const double now = AudioSystem::Now();
  AudioOutput& output = AudioSystem::Instance().output();
  // Must come before the state is overwritten and before output.Play, since the recorder's CutOff
  // ends every clip of this source that still plays, and would end the new one too. A clip that
  // already ran out is not reported as cut off.
  if (MainPlaying(now)) output.Stop(*this, AudioStopReason::CutOff);
  _playing = clip;
  _start = now + delay;
  // Loop and pitch are fixed at this point; changing them during playback leaves the end time and
  // time() as they were.
  _duration = loop ? kForever : PlayDuration(*clip, pitch);
  _pitchAtStart = pitch;
  output.Play(*this, *clip, delay);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (!oneShot) return;
  if (!isActiveAndEnabled()) {
    EngineLog::Warning("Can not play a disabled audio source (" + node().Path() + ")");
    return;
  }
  const double now = AudioSystem::Now();
  // Drops the one-shots that have ended, so the list doesn't grow with every sound played.
  std::erase_if(_oneShotEnds, [now](double end) { return now + kTimeSlack >= end; });
  _oneShotEnds.push_back(now + PlayDuration(*oneShot, pitch));
  AudioSystem::Instance().output().PlayOneShot(*this, *oneShot, volumeScale);
}

void AudioSource::Stop() {
  // With nothing playing the output hears nothing, so disabling a source after its clip ended
  // sends no extra stop.
  if (!isPlaying()) return;
  _playing = nullptr;
  _oneShotEnds.clear();
  AudioSystem::Instance().output().Stop(*this, AudioStopReason::Stopped);
}

bool AudioSource::MainPlaying(double now) const {
  // A start still in the future passes as well, which is why a delayed clip counts as playing.
  return _playing && now + kTimeSlack < _start + _duration;
}

bool AudioSource::isPlaying() const {
  const double now = AudioSystem::Now();
  return MainPlaying(now) || std::any_of(_oneShotEnds.begin(), _oneShotEnds.end(),
                                         [now](double end) { return now + kTimeSlack < end; });
}

float AudioSource::time() const {
  const double now = AudioSystem::Now();
  if (!MainPlaying(now) || now < _start) return 0.0f;
  const double played = (now - _start) * std::abs(static_cast<double>(_pitchAtStart));
  const double length = static_cast<double>(_playing->length);
  if (length <= 0.0) return 0.0f;
  // A looping clip wraps around: 2 s long at pitch 1.5, after 3 s it has played 4.5 s and reports
  // 0.5. The length check above keeps fmod from dividing by zero.
  return static_cast<float>(std::isinf(_duration) ? std::fmod(played, length) : std::min(played, length));
}

const AudioClip* AudioSource::playingClip() const {
  return MainPlaying(AudioSystem::Now()) ? _playing : nullptr;
}

void AudioSource::OnEnable() {
  // Runs each time the source is enabled, not just the first, and starts the clip from its
  // beginning.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  AudioSystem::Instance().output().SourceDestroyed(*this);
}

}  // namespace engine
