#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine::ui {

// Places floating labels on the screen so that each one reads. A label is pulled wholly inside the
// screen (one wholly outside it is not shown: its place is out of sight); a label that would overlap an
// obstacle (the player, the HUD's bar) or a nearer label moves the shortest way clear, by at most its own
// larger side, or is not shown. The nearest labels are placed first, so the farther one gives way.
// Rects are screen pixels; nothing here knows where they come from.
class LabelLayout {
 public:
  struct Label {
    Rect rect;    // where it would stand unmoved
    float depth;  // distance from the camera; equal depths keep their order
  };

  // `gap` is the room kept between a moved label and what it made way for. One entry per label, in the
  // order given: where it is drawn, or nothing when it is not shown.
  static std::vector<std::optional<Rect>> Place(const std::vector<Label>& labels,
                                                const std::vector<Rect>& obstacles, const Rect& screen,
                                                float gap);

  // The labels' indices, nearest first, equal depths in the order given: the order they are placed in.
  static std::vector<size_t> NearestFirst(const std::vector<Label>& labels);

  // True when the two rects share more than a sliver (edges that touch do not count).
  static bool Overlap(const Rect& a, const Rect& b);
};

}  // namespace engine::ui
