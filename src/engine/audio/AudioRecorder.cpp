/*
 * Keeps a log of sounds in two vectors that run in parallel: _durations[i] is the playing time of
 * _records[i], so both must grow and be cleared together. Nothing is timed in the background;
 * starts, stops and the frame update each first settle the records whose time has run out.
 */
#include "engine/audio/AudioRecorder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Node.h"

namespace engine {

void AudioRecorder::Play(const AudioSource& source, const AudioClip& clip, double delay) {
  Start(source, clip, delay, false);
}

void AudioRecorder::PlayOneShot(const AudioSource& source, const AudioClip& clip, float /*volumeScale*/) {
  Start(source, clip, 0.0, true);
}

void AudioRecorder::Start(const AudioSource& source, const AudioClip& clip, double delay, bool oneShot) {
  const double now = AudioSystem::Now();
  SettleFinished(now);
  AudioRecord record;
  record.source = &source;
  record.sourceName = source.node().name();
  record.clip = clip.name;
  record.startTime = now + delay;
  record.endTime = record.startTime;
  record.oneShot = oneShot;
  record.loop = !oneShot && source.loop;
  // A one-shot gets a finite length even on a looping source. The pitch is read once here, so
  // later changes to it don't move the recorded end.
  _durations.push_back(record.loop ? AudioSource::kForever : AudioSource::PlayDuration(clip, source.pitch));
  _records.push_back(std::move(record));
}

void AudioRecorder::Stop(const AudioSource& source, AudioStopReason reason) {
  const double now = AudioSystem::Now();
  // Settling first keeps a natural end from being recorded as a stop: a 0.5 s clip started at 2.0
  // and stopped at 3.0 is Finished at 2.5.
  SettleFinished(now);
  for (auto& record : _records) {
    if (record.source != &source || record.end != AudioEnd::Playing) continue;
    if (reason == AudioStopReason::CutOff && record.oneShot) continue;
    record.end = reason == AudioStopReason::CutOff ? AudioEnd::CutOff : AudioEnd::Stopped;
    record.endTime = now;
  }
}

void AudioRecorder::Update() {
  SettleFinished(AudioSystem::Now());
}

void AudioRecorder::SourceDestroyed(const AudioSource& source) {
  // The address may be reused by a later source, whose Stop would otherwise match these records.
  // The name stays, so RecordsOf still finds them.
  for (auto& record : _records)
    if (record.source == &source) record.source = nullptr;
}

void AudioRecorder::SettleFinished(double now) {
  for (size_t i = 0; i < _records.size(); ++i) {
    AudioRecord& record = _records[i];
    if (record.end != AudioEnd::Playing || now + AudioSource::kTimeSlack < record.startTime + _durations[i])
      continue;
    record.end = AudioEnd::Finished;
    // Computed from the start rather than from now, so the frame length doesn't affect it.
    record.endTime = record.startTime + _durations[i];
  }
}

std::vector<AudioRecord> AudioRecorder::RecordsOf(const std::string& sourceName) const {
  std::vector<AudioRecord> out;
  for (const auto& record : _records)
    if (record.sourceName == sourceName) out.push_back(record);
  return out;
}

}  // namespace engine
