#pragma once

namespace render {

// How finely a round shape (cylinder, sphere, capsule) is cut into triangles for the size it shows at. A
// character's head across the gym is a few pixels wide: cut as finely as a near column it costs hundreds
// of triangles that each cover less than a pixel, and the software renderer pays for every one of them.
class RoundDetail {
 public:
  struct Level {
    int segments;  // around the axis
    int rings;     // from pole to pole of a sphere or a capsule's caps
  };
  static constexpr Level kLevels[] = {{8, 6}, {12, 8}, {24, 16}};
  static constexpr int kLevelCount = 3;
  static constexpr int kFinest = kLevelCount - 1;

  // The coarsest level whose outline keeps within half a pixel of the true round outline of a shape
  // `radiusPixels` wide from its axis; the finest level for anything larger.
  static int For(float radiusPixels);
};

}  // namespace render
