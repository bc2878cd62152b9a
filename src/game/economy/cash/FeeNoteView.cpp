/*
 * Animates one note through a small state machine advanced by Update. Toss starts a flight and Lay
 * skips it; after landing, the note lies while it is kept and otherwise shrinks and is switched
 * off. Toss and Lay may be called in any phase, because they set the position and full scale anew.
 */
#include "game/economy/cash/FeeNoteView.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldLimit.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rotation.h"

namespace Game {

void FeeNoteView::Awake() {
  // A note tossed or laid before it wakes is already in another phase and must remain visible.
  if (_phase == Phase::Gone) node().SetActive(false);
}

void FeeNoteView::Toss(const glm::vec3& from, const glm::vec3& onto) {
  _from = from;
  _onto = onto;
  _elapsed = 0.0f;
  _phase = Phase::Flying;
  node().SetPosition(from);
  // The note may have been shrinking away when it is tossed again.
  node().SetLocalScale(glm::vec3(1.0f));
  node().SetActive(true);
}

void FeeNoteView::Lay(const glm::vec3& at) {
  _onto = at;
  _phase = Phase::Lying;
  node().SetActive(true);
  Land();
}

void FeeNoteView::Land() {
  node().SetPosition(_onto);
  // Clears the turn left by the flight, which matters when _spins is not a whole number.
  node().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  node().SetLocalScale(glm::vec3(1.0f));
}

void FeeNoteView::Update() {
  const float dt = engine::Time::deltaTime();
  switch (_phase) {
    case Phase::Gone:
      return;
    case Phase::Flying: {
      _elapsed += dt;
      const float t = glm::clamp(_elapsed / _flyTime, 0.0f, 1.0f);
      // The factor 4 makes the arc peak at exactly _arc: t(1 - t) is 0.25 at the middle and 0 at
      // both ends. With _arc at 1, the lift at t = 0.25 is 0.75.
      node().SetPosition(glm::mix(_from, _onto, t) + glm::vec3(0.0f, 4.0f * _arc * t * (1.0f - t), 0.0f));
      node().SetLocalRotation(engine::EulerToQuat(glm::vec3(0.0f, 360.0f * _spins * t, 0.0f)));
      if (t < 1.0f) return;
      Land();
      _elapsed = 0.0f;
      // _kept is read at landing, so changes during the flight still count.
      _phase = _kept ? Phase::Lying : Phase::Leaving;
      return;
    }
    case Phase::Lying:
      if (_kept) return;
      // Lay does not reset the clock, so it is restarted before the shrinking uses it.
      _elapsed = 0.0f;
      _phase = Phase::Leaving;
      return;
    case Phase::Leaving: {
      _elapsed += dt;
      // With _leaveTime at 0.25, the scale is 0.6 after 0.1 s. _kept is not read here, so a note
      // that has begun to leave goes on unless it is tossed or laid again.
      const float left = 1.0f - glm::clamp(_elapsed / _leaveTime, 0.0f, 1.0f);
      node().SetLocalScale(glm::vec3(left));
      if (left > 0.0f) return;
      _phase = Phase::Gone;
      node().SetActive(false);
      return;
    }
  }
}

void FeeNoteView::Register() {
  using engine::FieldLimit;
  engine::ComponentRegistry::Instance()
      .Register<FeeNoteView>("FeeNoteView")
      .Field("_flyTime", &FeeNoteView::_flyTime, FieldLimit::Above(0, "a flight divides by it"))
      .Field("_arc", &FeeNoteView::_arc)
      .Field("_leaveTime", &FeeNoteView::_leaveTime, FieldLimit::Above(0, "the shrinking divides by it"))
      .Field("_spins", &FeeNoteView::_spins);
}

}  // namespace Game
