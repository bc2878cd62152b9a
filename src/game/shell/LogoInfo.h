#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

// One logo of the loader: its animator, its main picture and the smaller copies of it.
struct LogoInfo {
  engine::Animator* _animator = nullptr;
  engine::ui::Image* _mainLogo = nullptr;
  std::vector<engine::ui::Image*> _subLogos;

  static void Register();
};
