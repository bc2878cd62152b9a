#pragma once

#include "engine/ui/FadeGroup.h"
#include "game/shell/LogoInfo.h"

// The loader's logo group of a build with a partner: the maker's logo and the partner's.
struct LogoWithPartner {
  engine::ui::FadeGroup* _canvasGroup = nullptr;
  LogoInfo _pellucor;
  LogoInfo _partner;

  static void Register();
};
