/*
 * Stores the switch inverted, so a missing value, or any value other than 1, leaves vibration on
 * and lets Buzz through.
 */
#include "game/shell/Haptics.h"

#include "engine/core/Engine.h"
#include "engine/core/Vibrator.h"
#include "engine/store/PlayerPrefs.h"

bool Haptics::IsOn() {
  return engine::PlayerPrefs::GetInt(kOffKey, 0) != 1;
}

void Haptics::SetIsOn(bool on) {
  engine::PlayerPrefs::SetInt(kOffKey, on ? 0 : 1);
}

void Haptics::Buzz(int milliseconds) {
  if (IsOn()) engine::Engine::Current().Service<engine::Vibrator>().Vibrate(milliseconds);
}
