/*
 * Leaves force unset, so PlayBGM returns early for a clip already playing, while a null clip only
 * ends a running music list.
 */
#include "game/shell/BackgroundMusic.h"

#include "engine/audio/AudioClipField.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/shell/AudioManager.h"

void BackgroundMusic::Start() {
  AudioManager::Instance().PlayBGM(clip, volume, /*loop=*/true);
}

void BackgroundMusic::Register() {
  engine::ComponentRegistry::Instance()
      .Register<BackgroundMusic>("BackgroundMusic")
      .Field("clip", &BackgroundMusic::clip)
      .Field("volume", &BackgroundMusic::volume);
}
