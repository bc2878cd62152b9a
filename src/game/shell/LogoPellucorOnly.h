#pragma once

#include "engine/ui/FadeGroup.h"
#include "game/shell/LogoInfo.h"

// The loader's logo group of a build without a partner: the maker's logo alone.
struct LogoPellucorOnly {
  engine::ui::FadeGroup* _canvasGroup = nullptr;
  LogoInfo _pellucor;

  static void Register();
};
