#include "engine/ui/LabelLayout.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include <glm/geometric.hpp>

namespace engine::ui {

namespace {

// Less than this much overlap is rounding, not a covered label.
constexpr float kSliver = 0.01f;

Rect Moved(const Rect& r, const glm::vec2& by) {
  return {r.min + by, r.max + by};
}

Rect Grown(const Rect& r, float by) {
  return {r.min - glm::vec2(by), r.max + glm::vec2(by)};
}

// Pushed wholly inside the screen; a rect larger than the screen keeps its low edge on the screen's.
Rect Inside(const Rect& r, const Rect& screen) {
  glm::vec2 by(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    if (r.max[axis] > screen.max[axis]) by[axis] = screen.max[axis] - r.max[axis];
    if (r.min[axis] + by[axis] < screen.min[axis]) by[axis] = screen.min[axis] - r.min[axis];
  }
  return Moved(r, by);
}

// The moves that set the label just beside one of the blockers near it, on each of its four sides, and
// the corner moves that clear one of them sideways and another (or the same) up or down, for a label
// hemmed in both ways.
std::vector<glm::vec2> Moves(const Rect& label, const std::vector<Rect>& near, float gap) {
  std::vector<glm::vec2> moves;
  std::vector<float> sideways;
  std::vector<float> upOrDown;
  for (const Rect& b : near) {
    const float right = b.max.x + gap - label.min.x;
    const float left = b.min.x - gap - label.max.x;
    const float up = b.max.y + gap - label.min.y;
    const float down = b.min.y - gap - label.max.y;
    moves.insert(moves.end(), {{right, 0.0f}, {left, 0.0f}, {0.0f, up}, {0.0f, down}});
    sideways.insert(sideways.end(), {right, left});
    upOrDown.insert(upOrDown.end(), {up, down});
  }
  for (const float x : sideways)
    for (const float y : upOrDown) moves.emplace_back(x, y);
  return moves;
}

bool Clear(const Rect& r, const std::vector<Rect>& blockers) {
  return std::none_of(blockers.begin(), blockers.end(),
                      [&](const Rect& b) { return LabelLayout::Overlap(r, b); });
}

// Where the label reads, or nothing.
std::optional<Rect> PlaceOne(const Rect& wanted, const std::vector<Rect>& blockers, const Rect& screen,
                             float gap) {
  if (!LabelLayout::Overlap(wanted, screen)) return std::nullopt;
  const Rect start = Inside(wanted, screen);
  if (Clear(start, blockers)) return start;  // most labels, most frames
  // Only what lies within reach can stand beside, or in the way of, a label moved at most that far.
  const float reach = std::max(start.width(), start.height());
  const Rect within = Grown(start, reach + gap);
  std::vector<Rect> near;
  std::copy_if(blockers.begin(), blockers.end(), std::back_inserter(near),
               [&](const Rect& b) { return LabelLayout::Overlap(within, b); });
  struct Candidate {
    Rect rect;
    float shift;
  };
  std::vector<Candidate> candidates;
  for (const glm::vec2& move : Moves(start, near, gap)) {
    const Rect rect = Inside(Moved(start, move), screen);
    const float shift = glm::length(rect.min - start.min);
    if (shift <= reach) candidates.push_back({rect, shift});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.shift < b.shift; });
  for (const Candidate& candidate : candidates)
    if (Clear(candidate.rect, near)) return candidate.rect;
  return std::nullopt;
}

}  // namespace

bool LabelLayout::Overlap(const Rect& a, const Rect& b) {
  return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kSliver &&
         std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kSliver;
}

std::vector<size_t> LabelLayout::NearestFirst(const std::vector<Label>& labels) {
  std::vector<size_t> order(labels.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return labels[a].depth < labels[b].depth; });
  return order;
}

std::vector<std::optional<Rect>> LabelLayout::Place(const std::vector<Label>& labels,
                                                    const std::vector<Rect>& obstacles, const Rect& screen,
                                                    float gap) {
  std::vector<std::optional<Rect>> placed(labels.size());
  std::vector<Rect> blockers = obstacles;
  for (const size_t i : NearestFirst(labels)) {
    placed[i] = PlaceOne(labels[i].rect, blockers, screen, gap);
    if (placed[i]) blockers.push_back(*placed[i]);
  }
  return placed;
}

}  // namespace engine::ui
