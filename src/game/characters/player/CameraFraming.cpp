/*
 * Gives the camera rig a framing centre computed from the bought areas, once on construction and
 * again after each purchase. The event holds a delegate to this object and the rig keeps a pointer
 * to the player, so Dispose has to run before either of them goes away.
 */
#include "game/characters/player/CameraFraming.h"

#include <array>
#include <limits>

#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/Node.h"
#include "game/characters/player/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/framework/Delegate.h"
#include "game/places/areas/AreaController.h"

namespace Game {

CameraFraming::CameraFraming(GameManager& gameManager, CameraController& rig, const engine::Node& player)
    : _gameManager(gameManager), _rig(rig), _player(player) {
  _gameManager.AREA_PURCHASED.Add(Delegate<AreaController*>::Of<&CameraFraming::OnAreaPurchased>(this));
  Refresh();
}

void CameraFraming::Dispose() {
  _gameManager.AREA_PURCHASED.Remove(Delegate<AreaController*>::Of<&CameraFraming::OnAreaPurchased>(this));
  _rig.SetFraming(nullptr, glm::vec3(0.0f));
}

void CameraFraming::OnAreaPurchased(AreaController* /*area*/) {
  Refresh();
}

void CameraFraming::Refresh() {
  if (const std::optional<glm::vec3> middle = BoughtMiddle(_gameManager.Areas)) {
    _rig.SetFraming(&_player, *middle);
  } else {
    // A null framed node matches no target, so the rig aims straight at whatever it follows.
    _rig.SetFraming(nullptr, glm::vec3(0.0f));
  }
}

// An area's floor is the walkable surface among its nodes, hidden or not.
std::optional<glm::vec3> CameraFraming::BoughtMiddle(const std::vector<AreaController*>& areas) {
  // The box starts inside out, so the first corner sets both ends. If no corner arrives, low stays
  // above high, which is how the empty case is recognised below.
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (AreaController* area : areas) {
    if (!area->Model().IsPurchased()) continue;
    for (const engine::NavMeshSurface* floor :
         area->View().node().GetComponentsInChildren<engine::NavMeshSurface>(true)) {
      std::array<glm::vec3, 8> corners;
      if (!floor->WorldCorners(corners)) continue;
      for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner.x, corner.z));
        high = glm::max(high, glm::vec2(corner.x, corner.z));
      }
    }
  }
  if (low.x > high.x) return std::nullopt;
  // This is the centre of the whole box, not the mean of the floors: floors over x 0 to 10 and 10
  // to 30 give 15, not 12.5.
  const glm::vec2 middle = (low + high) * 0.5f;
  return glm::vec3(middle.x, 0.0f, middle.y);
}

}  // namespace Game
