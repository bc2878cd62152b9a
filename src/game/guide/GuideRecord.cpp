/*
 * Keeps the finished guide steps as bits of one integer in the player settings, writing the whole
 * number back on each change.
 */
#include "game/guide/GuideRecord.h"

#include "engine/store/PlayerPrefs.h"

namespace Game {

GuideRecord GuideRecord::Load() {
  return GuideRecord(engine::PlayerPrefs::GetInt(kKey, 0));
}

bool GuideRecord::IsStored() {
  return engine::PlayerPrefs::HasKey(kKey);
}

bool GuideRecord::IsFinished() const {
  for (GuideStep step : kGuideSteps)
    if (!IsDone(step)) return false;
  return true;
}

void GuideRecord::MarkDone(GuideStep step) {
  if (IsDone(step)) return;
  // With Desk and Cash done the record is 5; marking Room (bit 1) makes it 7.
  _done |= Bit(step);
  Store();
}

void GuideRecord::Finish() {
  for (GuideStep step : kGuideSteps) _done |= Bit(step);
  Store();
}

void GuideRecord::Store() const {
  engine::PlayerPrefs::SetInt(kKey, _done);
}

}  // namespace Game
