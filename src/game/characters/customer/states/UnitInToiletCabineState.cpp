/*
 * Times a customer's stay in a cabin and then sends it to the spawn point. Initialize shuts the
 * door, switches the agent off, undresses the customer where the room calls for it and subscribes
 * OnTick. OnTick counts the stay down and, in the tick that ends it, settles the clothes and the
 * door and hands over to the walk, which switches the agent on again.
 */
#include "game/characters/customer/states/UnitInToiletCabineState.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "game/characters/customer/UnitController.h"
#include "game/characters/customer/states/UnitWalkToRemoveState.h"
#include "game/characters/unit/UnitView.h"
#include "game/flow/LevelView.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemToiletController.h"

namespace Game::Level::Unit::UnitState {

const InjectionTable& UnitInToiletCabineState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<UnitInToiletCabineState>(
      UnitState::InjectionPoints(), Inject::Private<&UnitInToiletCabineState::_levelView>());
  return table;
}

bool UnitInToiletCabineState::ChangesClothes() const {
  const PostWorkoutRoomType type = _cabine->View->PostWorkoutRoomType();
  return type == PostWorkoutRoomType::Shower || type == PostWorkoutRoomType::Dress;
}

void UnitInToiletCabineState::Initialize() {
  _toiletDuration = _cabine->StayDuration;
  ItemAimView& cabin = *_cabine->View;
  cabin.CloseDoor();
  UnitView& view = View();
  if (engine::NavMeshAgent* agent = view.NavMeshAgent()) agent->SetEnabled(false);
  view.node().SetEulerAngles(glm::vec3(0.0f, _angle, 0.0f));
  if (ChangesClothes()) view.ChangeSkin(SkinType::Naked, glm::vec3(0.0f));
  view.Utility(cabin.PostWorkoutRoomType());
  cabin.RoomInitialize();
  Listen<&UnitInToiletCabineState::OnTick>(_timer->TICK());
}

void UnitInToiletCabineState::OnTick() {
  _toiletDuration -= engine::Time::deltaTime();
  // The check follows the subtraction, so a stay of zero ends on the first tick.
  if (_toiletDuration > 0.0f) return;
  // The same test as in Initialize, so a skin set to Naked there is replaced before the door
  // opens.
  if (ChangesClothes()) View().ChangeSkin(SkinType::Office, glm::vec3(0.0f));
  ItemAimView& cabin = *_cabine->View;
  cabin.OpenDoor();
  cabin.CloseDoorWithDelay();
  cabin.RoomExit();
  // The cabin's event fires before the switch, while the customer is still in this state.
  _cabine->FireUnitLeftToiletCabine();
  _unit->SwitchToState(std::make_unique<UnitWalkToRemoveState>(_levelView->UnitSpawnPoint()->position()));
}

}  // namespace Game::Level::Unit::UnitState
