/*
 * Draws small named icons out of filled and stroked ImGui shapes. UiPictograms::Draw looks the
 * name up in kPictograms, paints the tile or badge behind, then hands a Pen to the row's function,
 * which lays the shape on top. The functions work only in the Pen's unit coordinates, so one set
 * of numbers serves every box size. A new pictogram needs a drawing function and a row in the
 * table.
 */
#include "render/UiPictograms.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "render/UiSprites.h"

namespace render {

namespace {

constexpr float kPi = 3.14159265358979f;

// Draws in a unit box about the pictogram's centre, x right and y up, so the shapes read as drawn.
class Pen {
 public:
  // The unit is the shorter side, so a shape keeps its proportions and stays centred: in a 120x80
  // box one unit is 80 pixels. The list is held by reference and must outlive the pen.
  Pen(ImDrawList& list, const ImVec2& min, const ImVec2& max, ImU32 ink)
      : _list(list),
        _centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f),
        _size(std::min(max.x - min.x, max.y - min.y)),
        _ink(ink) {}

  // The box spans -0.5 to 0.5 each way, and y is subtracted because ImGui's y grows downwards. In
  // a 100x100 box at the origin, (0.3, 0.2) lands on (80, 30).
  ImVec2 At(float x, float y) const { return {_centre.x + x * _size, _centre.y - y * _size}; }
  // Takes the lower left and upper right corners. ImGui wants upper left and lower right, so the y
  // values swap partners.
  void Box(float x0, float y0, float x1, float y1, float round = 0.0f) const {
    _list.AddRectFilled(At(x0, y1), At(x1, y0), _ink, round * _size);
  }
  void Line(float x0, float y0, float x1, float y1, float width) const {
    _list.AddLine(At(x0, y0), At(x1, y1), _ink, width * _size);
  }
  void Disc(float x, float y, float r) const { _list.AddCircleFilled(At(x, y), r * _size, _ink, 24); }
  void Ring(float x, float y, float r, float width) const {
    _list.AddCircle(At(x, y), r * _size, _ink, 24, width * _size);
  }
  // Angles in y-up degrees, counter-clockwise from the right.
  void Arc(float x, float y, float r, float fromDegrees, float toDegrees, float width) const {
    // ImGui's angles run clockwise on screen, so both are negated: 90 degrees becomes -pi/2, which
    // points up. PathStroke also empties the path, so the next shape starts afresh.
    _list.PathArcTo(At(x, y), r * _size, -fromDegrees * kPi / 180.0f, -toDegrees * kPi / 180.0f, 16);
    _list.PathStroke(_ink, 0, width * _size);
  }
  void HalfDisc(float x, float y, float r, bool upper) const {
    // In ImGui's clockwise angles, pi to 2 pi passes over the top and 0 to pi under the bottom.
    // The fill closes the flat side between the two ends.
    _list.PathArcTo(At(x, y), r * _size, upper ? kPi : 0.0f, upper ? 2.0f * kPi : kPi, 16);
    _list.PathFillConvex(_ink);
  }
  // The points must form a convex outline, in order around it; split a hollow shape into several
  // calls.
  void Polygon(std::initializer_list<std::array<float, 2>> points) const {
    for (const auto& p : points) _list.PathLineTo(At(p[0], p[1]));
    _list.PathFillConvex(_ink);
  }

 private:
  ImDrawList& _list;
  ImVec2 _centre;
  float _size;
  ImU32 _ink;
};

// The bar lies at y = 0.16, where the uprights end and on which the weights are centred; move them
// together.
void Bench(const Pen& pen) {
  pen.Box(-0.3f, -0.12f, 0.3f, -0.04f, 0.02f);
  pen.Box(-0.24f, -0.3f, -0.18f, -0.12f);
  pen.Box(0.18f, -0.3f, 0.24f, -0.12f);
  pen.Box(-0.2f, -0.04f, -0.16f, 0.16f);
  pen.Box(0.16f, -0.04f, 0.2f, 0.16f);
  pen.Line(-0.36f, 0.16f, 0.36f, 0.16f, 0.04f);
  pen.Box(-0.34f, 0.04f, -0.27f, 0.28f, 0.02f);
  pen.Box(0.27f, 0.04f, 0.34f, 0.28f, 0.02f);
}

void Treadmill(const Pen& pen) {
  pen.Line(-0.34f, -0.26f, 0.24f, -0.12f, 0.09f);
  pen.Line(0.2f, -0.14f, 0.28f, 0.26f, 0.05f);
  pen.Line(0.28f, 0.24f, 0.02f, 0.24f, 0.05f);
  pen.Disc(-0.08f, 0.12f, 0.07f);  // the runner's head over the belt
  pen.Line(-0.1f, 0.04f, -0.14f, -0.14f, 0.05f);
}

// Mirrored about x = 0. The bar reaches 0.2 while the inner weights start at 0.17, and this
// overlap hides any seam.
void Dumbbell(const Pen& pen) {
  pen.Box(-0.2f, -0.035f, 0.2f, 0.035f);
  pen.Box(-0.3f, -0.17f, -0.17f, 0.17f, 0.03f);
  pen.Box(0.17f, -0.17f, 0.3f, 0.17f, 0.03f);
  pen.Box(-0.37f, -0.1f, -0.3f, 0.1f, 0.02f);
  pen.Box(0.3f, -0.1f, 0.37f, 0.1f, 0.02f);
}

// The frame's lines end at the wheel centres, (-0.2, -0.14) and (0.2, -0.14), so a moved wheel
// takes its lines along.
void Bike(const Pen& pen) {
  pen.Ring(-0.2f, -0.14f, 0.14f, 0.045f);
  pen.Ring(0.2f, -0.14f, 0.14f, 0.045f);
  pen.Line(-0.2f, -0.14f, -0.02f, 0.1f, 0.045f);
  pen.Line(-0.02f, 0.1f, 0.2f, -0.14f, 0.045f);
  pen.Line(-0.2f, -0.14f, 0.1f, -0.14f, 0.045f);
  pen.Box(-0.1f, 0.12f, 0.04f, 0.17f, 0.02f);
  pen.Line(0.12f, 0.06f, 0.16f, 0.22f, 0.045f);
  pen.Line(0.1f, 0.22f, 0.24f, 0.22f, 0.045f);
}

void LegPress(const Pen& pen) {
  pen.Line(-0.26f, -0.22f, 0.26f, 0.28f, 0.06f);                                // the rail
  pen.Polygon({{0.06f, 0.3f}, {0.3f, 0.06f}, {0.36f, 0.12f}, {0.12f, 0.36f}});  // the plate
  pen.Box(-0.36f, -0.32f, -0.06f, -0.24f, 0.02f);                               // the seat
  pen.Line(-0.34f, -0.28f, -0.28f, 0.02f, 0.06f);                               // and its back
}

void Kettlebell(const Pen& pen) {
  pen.Disc(0.0f, -0.1f, 0.22f);
  pen.Arc(0.0f, 0.12f, 0.14f, 0.0f, 180.0f, 0.06f);
  pen.Box(-0.16f, 0.1f, -0.1f, 0.14f);
  pen.Box(0.1f, 0.1f, 0.16f, 0.14f);
}

// The foot reaches up to -0.2, into the bowl, whose lowest point is -0.26, so the two join.
void Toilet(const Pen& pen) {
  pen.Box(-0.2f, 0.1f, 0.2f, 0.32f, 0.03f);
  pen.Box(-0.3f, 0.0f, 0.3f, 0.08f, 0.03f);
  pen.HalfDisc(0.0f, 0.0f, 0.26f, false);
  pen.Box(-0.1f, -0.34f, 0.1f, -0.2f);
}

void Shower(const Pen& pen) {
  pen.Line(-0.28f, -0.34f, -0.28f, 0.3f, 0.05f);
  pen.Line(-0.3f, 0.3f, 0.04f, 0.3f, 0.05f);
  pen.HalfDisc(0.04f, 0.14f, 0.15f, true);
  // The drops stay below y = 0.14, the flat underside of the shower head.
  for (const auto& [x, y] : {std::array{-0.06f, 0.02f}, std::array{0.06f, -0.04f}, std::array{0.16f, 0.02f},
                             std::array{-0.02f, -0.16f}, std::array{0.12f, -0.2f}})
    pen.Disc(x, y, 0.035f);
}

void Hanger(const Pen& pen) {
  // The hook starts at -90 degrees, the point (0, 0.17) where both shoulders begin, and turns over
  // the top to 200 degrees, leaving its lower left open.
  pen.Arc(0.0f, 0.24f, 0.07f, -90.0f, 200.0f, 0.05f);
  pen.Line(0.0f, 0.17f, -0.34f, -0.12f, 0.05f);
  pen.Line(0.0f, 0.17f, 0.34f, -0.12f, 0.05f);
  pen.Line(-0.36f, -0.13f, 0.36f, -0.13f, 0.05f);
}

void Mop(const Pen& pen) {
  pen.Line(0.26f, 0.36f, -0.04f, -0.16f, 0.055f);
  pen.Polygon({{-0.24f, -0.16f}, {0.12f, -0.16f}, {0.18f, -0.34f}, {-0.3f, -0.34f}});
}

// Gaps of 0.02 below the head and above the desk let the tile show through, which keeps the three
// white parts apart.
void Receptionist(const Pen& pen) {
  pen.Disc(0.0f, 0.16f, 0.12f);
  pen.HalfDisc(0.0f, -0.2f, 0.22f, true);
  pen.Box(-0.36f, -0.34f, 0.36f, -0.22f, 0.02f);
}

void AreaPlan(const Pen& pen) {
  const float w = 0.05f;
  // Lines run half a width past the outer ones, so the corners come out square instead of notched.
  for (const float x : {-0.3f, 0.0f, 0.3f}) pen.Line(x, -0.3f - w / 2, x, 0.3f + w / 2, w);
  for (const float y : {-0.3f, 0.0f, 0.3f}) pen.Line(-0.3f - w / 2, y, 0.3f + w / 2, y, w);
  pen.Box(0.04f, 0.04f, 0.26f, 0.26f);  // the new part of the gym
}

void Elevator(const Pen& pen) {
  pen.Box(-0.28f, -0.34f, -0.025f, 0.16f, 0.02f);
  pen.Box(0.025f, -0.34f, 0.28f, 0.16f, 0.02f);
  pen.Polygon({{-0.2f, 0.23f}, {-0.02f, 0.23f}, {-0.11f, 0.36f}});
  pen.Polygon({{0.02f, 0.36f}, {0.2f, 0.36f}, {0.11f, 0.23f}});
}

void Plus(const Pen& pen) {
  pen.Box(-0.3f, -0.08f, 0.3f, 0.08f);
  pen.Box(-0.08f, -0.3f, 0.08f, 0.3f);
}

// The shaft ends at 0.04, a little above the head's base at 0.02, so no gap shows between them.
void ArrowUp(const Pen& pen) {
  pen.Polygon({{-0.3f, 0.02f}, {0.0f, 0.34f}, {0.3f, 0.02f}});
  pen.Box(-0.1f, -0.32f, 0.1f, 0.04f);
}

void Padlock(const Pen& pen) {
  pen.Arc(0.0f, 0.06f, 0.14f, 0.0f, 180.0f, 0.07f);
  pen.Box(-0.22f, -0.3f, 0.22f, 0.06f, 0.04f);
}

// One row of the table: the exact name asked for, the function that draws the shape and the colour
// behind it.
struct Pictogram {
  std::string_view name;
  void (*draw)(const Pen&);
  ImU32 tile;
  bool badge;  // a round badge rather than a square tile
};

// Tile colours, one per family, before the caller's tint is applied.
constexpr ImU32 kMachines = IM_COL32(64, 140, 230, 255);
constexpr ImU32 kPostWorkout = IM_COL32(38, 166, 154, 255);
constexpr ImU32 kStaff = IM_COL32(245, 140, 30, 255);
constexpr ImU32 kGym = IM_COL32(126, 87, 194, 255);
constexpr ImU32 kGo = IM_COL32(67, 170, 72, 255);
constexpr ImU32 kWait = IM_COL32(110, 114, 126, 255);

constexpr Pictogram kPictograms[] = {
    {"IconBench", Bench, kMachines, false},
    {"IconRun", Treadmill, kMachines, false},
    {"IconCurl", Dumbbell, kMachines, false},
    {"IconCycle", Bike, kMachines, false},
    {"IconLegPress", LegPress, kMachines, false},
    {"IconFreestyle", Kettlebell, kMachines, false},
    {"IconWC", Toilet, kPostWorkout, false},
    {"IconShower", Shower, kPostWorkout, false},
    {"IconDress", Hanger, kPostWorkout, false},
    {"IconCleaner", Mop, kStaff, false},
    {"IconReceptionist", Receptionist, kStaff, false},
    {"IconArea", AreaPlan, kGym, false},
    {"IconElevator", Elevator, kGym, false},
    {"Plus", Plus, kGo, true},
    {"ArrowUp", ArrowUp, kGo, true},
    {"LockBadge", Padlock, kWait, true},
};

}  // namespace

// The name is looked up before anything is drawn, so an unknown one leaves the list untouched. The
// tile must go in before the shape, as later shapes cover earlier ones.
bool UiPictograms::Draw(ImDrawList& list, std::string_view name, const ImVec2& min, const ImVec2& max,
                        ImU32 tint) {
  const auto* found = std::find_if(std::begin(kPictograms), std::end(kPictograms),
                                   [&](const Pictogram& p) { return p.name == name; });
  if (found == std::end(kPictograms)) return false;
  const float size = std::min(max.x - min.x, max.y - min.y);
  // Tile and shape are given the same tint, so the whole pictogram changes together.
  const ImU32 tile = UiSprites::Tinted(found->tile, tint);
  if (found->badge) {
    list.AddCircleFilled(ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f), size * 0.5f, tile, 24);
  } else {
    // The tile fills the whole box even when it is not square, while a badge is a circle across
    // the shorter side. A 120x80 box gets corners of radius 17.6, or a badge of radius 40.
    list.AddRectFilled(min, max, tile, size * 0.22f);
  }
  found->draw(Pen(list, min, max, UiSprites::Tinted(IM_COL32_WHITE, tint)));
  return true;
}

}  // namespace render
