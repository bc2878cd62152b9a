/*
 * Runs a customer's stay at a machine, from taking its place to choosing where to go next.
 * Initialize copies the stay times from the room, puts the body on the machine, starts the clips
 * and subscribes OnTick, which counts the stay down, changes the body, plays the exit once and
 * finally calls Leave. Type, read from the room's first machine, selects the clips throughout.
 * Dispose undoes what would outlive the state: the pending call, the moved body and the room's
 * pointer to it.
 */
#include "game/characters/customer/states/UnitInRoomState.h"

#include <sstream>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "game/characters/customer/KAsync.h"
#include "game/characters/customer/PostWorkoutRoomChoice.h"
#include "game/characters/customer/UnitController.h"
#include "game/characters/customer/states/UnitWalkToRemoveState.h"
#include "game/characters/customer/states/UnitWalkToToiletState.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/unit/UnitView.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/flow/Log.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/items/ItemToiletController.h"
#include "game/places/rooms/MachineLook.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/toilets/ToiletController.h"

namespace Game::Level::Unit::UnitState {
namespace {

bool IsMachineWithBody(MachineType type) {
  return type == MachineType::Bench || type == MachineType::Run || type == MachineType::Curl ||
         type == MachineType::Cycle || type == MachineType::LegPress;
}

}  // namespace

const InjectionTable& UnitInRoomState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<UnitInRoomState>(
      UnitState::InjectionPoints(), Inject::Private<&UnitInRoomState::_levelView>(),
      Inject::Private<&UnitInRoomState::_gameManager>(), Inject::Private<&UnitInRoomState::_gameView>());
  return table;
}

void UnitInRoomState::Initialize() {
  // at() throws when the customer has no entry, so the map must still hold the room when this
  // state starts; OnTick removes the entry once the stay is over.
  _room = _gameManager->CustomerRoomMap.at(_unit);
  const RoomModel& model = _room->Model();
  _stayDuration = model.StayDuration;
  _durationTillLeave = model.DurationTillLeave;
  _durationToLeave = _durationToLeaveConfig;

  UnitView& view = View();
  view.node().SetRotation(_room->View().CustomerPosition()->rotation());
  if (engine::NavMeshAgent* agent = view.NavMeshAgent()) agent->SetEnabled(false);
  if (engine::Node* body = view.LocalTransform()) {
    // The body's own place is saved before it is moved onto the machine, because Dispose puts it
    // back from this value.
    _initLocalPosition = body->localPosition();
    const auto& machines = _room->View().Items();
    if (!machines.empty() && machines.front()->userTransform != nullptr)
      body->SetPosition(machines.front()->userTransform->position());
  }
  StartUnitWorkout(false);
  AssignMachineComponents();
  if (IsMachineWithBody(Type()) && _machine != nullptr) {
    // The key is built from the machine's address, so a start still pending for the same machine
    // is replaced instead of both running. With a delay of 110 the clip starts in the 111th queue
    // update.
    std::ostringstream key;
    key << "machine" << static_cast<const void*>(_machine);
    KAsync::DelayCall(
        this, [this] { PlayAnim(true); }, _delayStartBenchAnim, key.str());
  } else {
    PlayAnim(false);
  }
  CameraController* camera = _gameView->CameraController;
  // A camera that was following this customer goes back to the player; one with another target is
  // left alone.
  if (camera != nullptr && camera->GetTarget() == &view.node() && _gameManager->Player != nullptr) {
    camera->SetTarget(&_gameManager->Player->Node());
    camera->ZoomOut();
  }
  Listen<&UnitInRoomState::OnTick>(_timer->TICK());
}

void UnitInRoomState::Dispose() {
  KAsync::Instance().CancelAll(this);
  if (engine::Node* body = View().LocalTransform()) body->SetLocalPosition(_initLocalPosition);
  // The pointer is cleared only if it still names this state, so a successor already registered
  // with the room keeps its entry.
  if (_room != nullptr && _room->View()._unitInRoomState == this) _room->View()._unitInRoomState = nullptr;
  UnitState::Dispose();
}

MachineType UnitInRoomState::Type() const {
  const auto& machines = _room->View().Items();
  return machines.empty() ? MachineType::None : machines.front()->MachineType();
}

void UnitInRoomState::StartUnitWorkout(bool replay) {
  View().Workout(Type(), replay);
}

void UnitInRoomState::AssignMachineComponents() {
  // All three are cleared first, so an early return or a look without these parts leaves null,
  // which PlayMachineState and SetBeltColour skip, and not pointers from the previous look.
  _machine = nullptr;
  _animator = nullptr;
  _renderer = nullptr;
  const auto& machines = _room->View().Items();
  if (machines.empty()) {
    Log::Warning("Warning. " + _room->Model().ID + " has no machine to work out on");
    return;
  }
  _machine = MachineLook::Mesh(machines.front()->Available(), _room->Model().VisualIndex);
  _room->View()._currentMachine = _machine;
  if (_machine == nullptr) return;
  _animator = _machine->GetComponentInChildren<engine::Animator>(true);
  if (Type() == MachineType::Run) {
    // The belt is the running machine's second renderer: the frame comes first.
    const std::vector<engine::MeshRenderer*> renderers =
        _machine->GetComponentsInChildren<engine::MeshRenderer>(true);
    if (renderers.size() < 2)
      Log::Warning("Warning. " + _machine->Path() + " has no belt renderer; the belt stays still");
    else
      _renderer = renderers[1];
  }
}

void UnitInRoomState::PlayMachineState(const std::string& name) const {
  if (_animator == nullptr || _machine == nullptr || !_machine->activeInHierarchy()) return;
  _animator->Update(0.0f);
  _animator->Play(name, 0, 0.0f);
}

void UnitInRoomState::SetBeltColour(const glm::vec4& colour) const {
  if (_renderer != nullptr) _renderer->color = colour;
}

// startSequence makes a difference on the bench alone, where it selects StartAnimate; a running
// machine changes its belt colour instead of playing a clip.
void UnitInRoomState::PlayAnim(bool startSequence) {
  switch (Type()) {
    case MachineType::Bench:
      PlayMachineState(startSequence ? "StartAnimate" : "Animate");
      break;
    case MachineType::Run:
      SetBeltColour(_room->View().machineRunShader);
      break;
    default:
      PlayMachineState("Animate");
      break;
  }
}

void UnitInRoomState::PlayIdle() {
  if (Type() == MachineType::Run)
    SetBeltColour(_room->View().machineRunMat);
  else
    PlayMachineState("Idle");
}

// With 10 seconds of stay and a _durationTillLeave of 3, the body changes on the first tick with
// less than 3 left, the exit begins when the stay reaches 0, and Leave follows about 1.4 seconds
// later.
void UnitInRoomState::OnTick() {
  _stayDuration -= engine::Time::deltaTime();
  UnitView& view = View();
  if (_stayDuration < _durationTillLeave && !view.isTransformed) {
    view.ChangeSkin(SkinType::Muscular, IsMachineWithBody(Type()) ? _offsetFXTransform : glm::vec3(0.0f));
    view.isTransformed = true;
    StartUnitWorkout(true);
    PlayAnim(false);
  }
  if (_stayDuration > 0.0f) return;

  // Ticks keep coming during the exit clip, so this line runs again; erasing a key that is gone
  // does nothing.
  _gameManager->CustomerRoomMap.erase(_unit);
  if (!_leaving) {
    // The exit clip and the machine at rest, once: repeating them would restart the clip every frame.
    _leaving = true;
    PlayIdle();
    view.PlayTriggerAnim(Type());
  }
  _durationToLeave -= engine::Time::deltaTime();
  if (_durationToLeave > 0.0f) return;

  const GameModel& game = _gameManager->Model;
  // Runs for the first customer to finish while the flag is unset. Without a camera the flag stays
  // unset, so a later customer can still trigger it.
  if (!game.GetBoolFirstTime(game.IS_FOCUSED_FIRST_CLEAN) && _gameView->CameraController != nullptr) {
    _gameView->CameraController->SetTarget(&_room->View().node());
    _gameView->CameraController->ZoomIn(true);
    game.SetBoolFirstTime(game.IS_FOCUSED_FIRST_CLEAN);
  }
  Leave();
}

// After the workout the customer visits a post-workout room (a free cabin, else a place in its queue) or
// goes home.
void UnitInRoomState::Leave() {
  ToiletController* toilet = PostWorkoutRoomChoice::Choose(*_gameManager);
  if (toilet == nullptr) {
    _unit->SwitchToState(std::make_unique<UnitWalkToRemoveState>(_levelView->UnitSpawnPoint()->position()));
  } else if (ItemToiletController* cabin = toilet->GetAvailableCabine()) {
    _unit->SwitchToState(std::make_unique<UnitWalkToToiletState>(toilet, cabin));
  } else {
    // Choose returns a room with space, so no free cabin means a free queue place. It is assigned
    // before the walk starts and serves as both the goal and the rotation to take there.
    engine::Node* place = toilet->Line().GetAvailablePlace();
    toilet->Line().SetCustomer(place, _unit);
    _unit->SwitchToState(std::make_unique<UnitWalkState>(place->position(), place));
  }
}

}  // namespace Game::Level::Unit::UnitState
