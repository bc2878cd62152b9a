#include "game/shell/Haptics.h"

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Vibrator.h"

bool Haptics::IsOn() {
  return engine::PlayerPrefs::GetInt(kOffKey, 0) != 1;
}

void Haptics::SetIsOn(bool on) {
  engine::PlayerPrefs::SetInt(kOffKey, on ? 0 : 1);
}

void Haptics::Buzz(int milliseconds) {
  if (IsOn()) engine::Engine::Current().Service<engine::Vibrator>().Vibrate(milliseconds);
}
