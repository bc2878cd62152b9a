#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace engine::ui {

// A coloured rectangle or a named sprite (the window backend draws the sprites it knows by name; an
// empty name is a plain rectangle), partly filled for bars and radial timers.
class Image : public Graphic {
 public:
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::string sprite;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  // Radial: the start angle, 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;

  static void Register(engine::ComponentRegistry& registry);

  // How much is shown, 0 (nothing) to 1 (all); read back in that range.
  float fillAmount() const;
  void SetFillAmount(float amount);

 private:
  float _fillAmount = 1.0f;
};

}  // namespace engine::ui
