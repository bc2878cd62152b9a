/*
 * Registers the image's fields and fill methods by name, and keeps the fill amount raw in storage,
 * bringing it into range on each read.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine::ui {

void Image::Register(ComponentRegistry& registry) {
  registry.RegisterEnum<FillMethod>("ImageFillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                        {"Vertical", FillMethod::Vertical},
                                                        {"Radial360", FillMethod::Radial360}});
  registry.Register<Image>("Image")
      .Field("sprite", &Image::sprite)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::_fillAmount)
      .Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget);
}

// Content writes the field directly, so the range is kept on the way out.
float Image::fillAmount() const {
  // NaN is tested first because std::clamp would hand it back unchanged.
  return std::isnan(_fillAmount) ? 0.0f : std::clamp(_fillAmount, 0.0f, 1.0f);
}

void Image::SetFillAmount(float amount) {
  // Stored unclamped: 1.5 set here reads back as 1 from fillAmount().
  _fillAmount = amount;
}

}  // namespace engine::ui
