/*
 * Draws the guide's arrow and its moving trail of dots. PointAt places the arrow and starts the
 * work done each frame, LayPath hands over the corners of the trail, and Update turns the arrow
 * and lays the dots anew until Hide stops both. Dot nodes are made on demand and reused, and
 * _dotsShown remembers how many the last laying left active.
 */
#include "game/guide/GuideView.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/FieldLimit.h"
#include "engine/scene/Rotation.h"
#include "engine/scene/Template.h"

namespace Game {

void GuideView::Awake() {
  if (_arrow == nullptr || _dots == nullptr || _dot.empty())
    throw engine::ContentError("GuideView at " + node().Path() + " needs its _arrow, _dot and _dots");
  _arrow->SetActive(false);
}

void GuideView::PointAt(const glm::vec3& target) {
  _shown = true;
  _arrow->SetPosition(target + glm::vec3(0.0f, _arrowHeight, 0.0f));
  _arrow->SetActive(true);
  TurnArrowToCamera();
}

void GuideView::LayPath(std::vector<glm::vec3> path) {
  _path = std::move(path);
  LayDots();
}

void GuideView::Hide() {
  _shown = false;
  _path.clear();
  _arrow->SetActive(false);
  // With the path now empty, this lays nothing and switches off the dots still showing.
  LayDots();
}

void GuideView::Update() {
  if (!_shown) return;
  TurnArrowToCamera();
  LayDots();
}

// The arrow is flat: it keeps its face to the camera, turning about the vertical only.
void GuideView::TurnArrowToCamera() const {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  glm::vec3 toCamera = camera->node().position() - _arrow->position();
  toCamera.y = 0.0f;
  // A camera almost straight above or below the arrow leaves no level direction to turn to, so the
  // arrow keeps its last rotation.
  if (glm::dot(toCamera, toCamera) > 1e-6f) _arrow->SetRotation(engine::LookRotation(toCamera));
}

engine::Node* GuideView::Dot(int index) {
  while (static_cast<int>(_dotNodes.size()) <= index) _dotNodes.push_back(engine::Instantiate(_dot, _dots));
  return _dotNodes[static_cast<size_t>(index)];
}

// Dots every _dotSpacing along the path, shifted with time so they seem to walk to the target.
void GuideView::LayDots() {
  int laid = 0;
  if (_path.size() >= 2) {
    float length = 0.0f;
    for (size_t i = 1; i < _path.size(); ++i) length += glm::distance(_path[i - 1], _path[i]);
    const float end = length - _endGap;
    // The shift wraps after one full spacing, when each dot has reached the place where the next
    // one started, so the jump back does not show. With the default speed 1.2 and spacing 0.6 that
    // is every half second.
    const float flow = std::fmod(engine::Time::time() * _dotSpeed, _dotSpacing);
    size_t leg = 1;
    float legStart = 0.0f;
    for (float at = _startGap + flow; at < end && laid < _maxDots; at += _dotSpacing) {
      float legLength = glm::distance(_path[leg - 1], _path[leg]);
      // Distances only grow within one laying, so the search goes on from the last dot's leg. With
      // legs 2 and 3 long, a dot at 2.6 moves to the second leg, legStart becomes 2, and it lies
      // 0.6 / 3 = 0.2 along it.
      while (at > legStart + legLength && leg + 1 < _path.size()) {
        legStart += legLength;
        ++leg;
        legLength = glm::distance(_path[leg - 1], _path[leg]);
      }
      const float along = legLength > 0.0f ? (at - legStart) / legLength : 0.0f;
      engine::Node* dot = Dot(laid++);
      dot->SetPosition(glm::mix(_path[leg - 1], _path[leg], glm::clamp(along, 0.0f, 1.0f)));
      dot->SetActive(true);
    }
  }
  // If 10 dots were active and 7 are laid now, dots 7 to 9 go dark.
  for (int i = laid; i < _dotsShown; ++i) _dotNodes[static_cast<size_t>(i)]->SetActive(false);
  _dotsShown = laid;
}

void GuideView::Register() {
  using engine::FieldLimit;
  engine::ComponentRegistry::Instance()
      .Register<GuideView>("GuideView")
      .Field("_arrow", &GuideView::_arrow)
      .Field("_dot", &GuideView::_dot)
      .Field("_dots", &GuideView::_dots)
      .Field("_arrowHeight", &GuideView::_arrowHeight)
      .Field("_dotSpacing", &GuideView::_dotSpacing, FieldLimit::Above(0, "the trail steps by it"))
      .Field("_dotSpeed", &GuideView::_dotSpeed)
      .Field("_startGap", &GuideView::_startGap, FieldLimit::AtLeast(0, "a distance"))
      .Field("_endGap", &GuideView::_endGap, FieldLimit::AtLeast(0, "a distance"))
      .Field("_maxDots", &GuideView::_maxDots, FieldLimit::AtLeast(0, "a count"));
}

}  // namespace Game
