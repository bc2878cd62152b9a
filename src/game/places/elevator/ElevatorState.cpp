/*
 * Gives the elevator's states their injected collaborators and small helpers for the label, meshes
 * and walls. The helpers work through the injected pointers, so they can be used only after
 * injection.
 */
#include "game/places/elevator/ElevatorState.h"

#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ConstructionItemView.h"

namespace Game::Level::Elevator::ElevatorState {

const InjectionTable& ElevatorState::InjectionPoints() const {
  // Built on the first call and shared by all elevator states. It starts from the base state's
  // points, so those are injected as well.
  static const InjectionTable table = Inject::Points<ElevatorState>(
      State::InjectionPoints(), Inject::Protected<&ElevatorState::_elevator>(),
      Inject::Protected<&ElevatorState::_timer>(), Inject::Protected<&ElevatorState::_gameManager>());
  return table;
}

int ElevatorState::StoredLvl() const {
  return _gameManager->Model.LoadLvl();
}

void ElevatorState::ShowOutsideWalls(int lvl) const {
  // A view without outside walls is skipped, as is one without meshes below. The label has no such
  // test and must be there.
  if (ConstructionItemView* walls = _elevator->View().OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
}

void ElevatorState::SetLabelShown(bool shown) const {
  _elevator->View().HudView()->node().SetActive(shown);
}

void ElevatorState::SetMeshesShown(bool shown) const {
  if (engine::Node* meshes = _elevator->View().MeshesHolder()) meshes->SetActive(shown);
}

}  // namespace Game::Level::Elevator::ElevatorState
