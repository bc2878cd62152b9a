#pragma once

// The player's vibration switch, stored under "IsVibrationOff" (int, 1 = off; a fresh store vibrates)
// beside the audio manager's "IsMuteBGM" and "IsMuteSFX". Game code buzzes the device through Buzz, which
// asks the switch first.
class Haptics {
 public:
  static constexpr const char* kOffKey = "IsVibrationOff";

  static bool IsOn();
  static void SetIsOn(bool on);
  // A short buzz of the device's motor (engine::Vibrator), unless vibration is off.
  static void Buzz(int milliseconds);
};
