#pragma once

#include <cstdint>

#include "game/guide/GuideStep.h"

namespace Game {

// Which first steps the player has done, kept in the stored settings under "GuideStepsDone" (one bit
// per GuideStep), so a step shown once is never shown again and a finished guide stays gone for every
// gym and every later start. Bits the game does not know are left as they are.
class GuideRecord {
 public:
  static constexpr const char* kKey = "GuideStepsDone";

  // The stored record; none stored reads as nothing done.
  static GuideRecord Load();
  // Whether anything was ever stored (a store from before the guide has no record).
  static bool IsStored();

  bool IsDone(GuideStep step) const { return (_done & Bit(step)) != 0; }
  bool IsFinished() const;
  // Mark and store at once; marking a step already done writes nothing.
  void MarkDone(GuideStep step);
  void Finish();

 private:
  explicit GuideRecord(int32_t done) : _done(done) {}
  static int32_t Bit(GuideStep step) { return int32_t{1} << static_cast<int32_t>(step); }
  void Store() const;

  int32_t _done;
};

}  // namespace Game
