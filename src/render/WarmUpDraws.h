#pragma once

#include <glm/glm.hpp>

#include "render/DrawList.h"

namespace render {

// A stand-in for the scene, drawn once behind the loader: one mesh of every kind of draw the scene
// renderer makes (a closed mesh in each winding, an open one, a see-through one), in clip space. Mesa's
// software renderer compiles a shader variant the first time a program meets a new set of states, which
// would otherwise all fall on the frame that first shows the gym (70-90 ms instead of 16).
class WarmUpDraws {
 public:
  // What the stand-ins are seen through: clip space, tilted so that a flat blob shadow on the floor
  // covers pixels too.
  static glm::mat4 ViewProjection();
  // Where the stand-in blob shadow lies, and its radius.
  static constexpr glm::vec3 kShadowCentre{0.5f, 0.0f, 0.5f};
  static constexpr float kShadowRadius = 0.05f;
  // Adds the stand-ins to a list that was cleared; `closed` and `open` are meshes of each kind.
  static void Fill(DrawList& list, const GpuMesh* closed, const GpuMesh* open);
};

}  // namespace render
