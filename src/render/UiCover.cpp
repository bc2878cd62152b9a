#include "render/UiCover.h"

#include "engine/ui/Image.h"

namespace render {

bool UiCover::Covers(const PlacedGraphic& placed, const ImVec2& frame) {
  // Sprites have see-through corners and partial fills leave part of the rect out.
  const auto* image = dynamic_cast<const engine::ui::Image*>(placed.graphic);
  return image && image->sprite.empty() && image->fillAmount() >= 1.0f &&
         (placed.color & IM_COL32_A_MASK) == IM_COL32_A_MASK && placed.min.x <= 0.0f &&
         placed.min.y <= 0.0f && placed.max.x >= frame.x && placed.max.y >= frame.y;
}

std::optional<size_t> UiCover::Topmost(const std::vector<PlacedGraphic>& placed, const ImVec2& frame) {
  for (size_t i = placed.size(); i-- > 0;)
    if (Covers(placed[i], frame)) return i;
  return std::nullopt;
}

}  // namespace render
