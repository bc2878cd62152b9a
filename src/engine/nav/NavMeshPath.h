#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A path over the engine's navmesh for something that steers itself (the autoplay player walks it with
// the joystick): the corners to walk through from one point toward another, the last being the mesh
// point nearest the target that can be reached. Empty when no mesh is baked or the start is off it.
class NavMeshPath {
 public:
  static std::vector<glm::vec3> Corners(const glm::vec3& from, const glm::vec3& to);
};

}  // namespace engine
