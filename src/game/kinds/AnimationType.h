#pragma once

#include <cstdint>
#include <string>

namespace Game {

// What a character is doing. The value names are also the names of every character animator's states
// and triggers, so they are spelled exactly so.
enum class AnimationType : int32_t {
  Walk = 0,
  Idle = 1,
  Sleep = 2,
  Clean = 3,
  Toilet = 4,
  Reception = 5,
  Carry = 6,
  Sit = 7,
  Shower = 8,
  Dress = 9,
  Bench = 10,
  BenchPress = 11,
  BenchExit = 12,
  Run = 13,
  RunLoop = 14,
  RunExit = 15,
  Curl = 16,
  CurlLoop = 17,
  CurlExit = 18,
  Cycle = 19,
  CycleLoop = 20,
  CycleExit = 21,
  LegPress = 22,
  LegPressLoop = 23,
  LegPressExit = 24,
  BicycleCrunch = 25,
  Burpee = 26,
  Pistol = 27,
};

// The value's name ("BenchPress"): the animator state it plays.
std::string AnimationTypeName(AnimationType type);
// Makes the names known to content. Idempotent.
void RegisterAnimationType();

}  // namespace Game
